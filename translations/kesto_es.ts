<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KestoAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 %2

Records roast-colour measurements from the Kesto analyser and exports coffee cupping sheets.

%3
Licence: %4 (see /usr/share/doc/kesto/copyright).</source>
        <translation>%1 %2

Registra las mediciones de color de tueste del analizador Kesto y exporta hojas de cata de café.

%3
Licencia: %4 (véase /usr/share/doc/kesto/copyright).</translation>
    </message>
</context>
<context>
    <name>KestoArchive</name>
    <message>
        <source>It could not be set aside: %1.</source>
        <translation>No se pudo apartar: %1.</translation>
    </message>
    <message>
        <source>It was set aside as %1; a new archive starts with the next readings, and a rebuild fills it again from the log files.</source>
        <translation>Se apartó como %1; un nuevo archivo histórico empieza con las próximas lecturas, y una reconstrucción lo vuelve a llenar desde los archivos de registro.</translation>
    </message>
    <message>
        <source>Archive %1.</source>
        <translation>Archivo histórico %1.</translation>
    </message>
    <message>
        <source>The archive&apos;s setting cannot be read: %1.</source>
        <translation>No se puede leer el ajuste del archivo histórico: %1.</translation>
    </message>
    <message>
        <source>No form &apos;%1&apos;: the forms are W, G and N.</source>
        <translation>No existe la forma &apos;%1&apos;: las formas son W, G y N.</translation>
    </message>
    <message>
        <source>A target and its tolerance are not below 0.</source>
        <translation>Un objetivo y su tolerancia no pueden ser menores que 0.</translation>
    </message>
    <message>
        <source>%1 of 1 reading outside %3 ± %4</source>
        <translation>%1 de 1 lectura fuera de %3 ± %4</translation>
    </message>
    <message>
        <source>%1 of %2 readings outside %3 ± %4</source>
        <translation>%1 de %2 lecturas fuera de %3 ± %4</translation>
    </message>
    <message>
        <source>The readings of %1 were not added; they stay in the log file.</source>
        <translation>Las lecturas de %1 no se añadieron; siguen en el archivo de registro.</translation>
    </message>
    <message>
        <source>Cannot read %1; nothing was added.</source>
        <translation>No se puede leer %1; no se añadió nada.</translation>
    </message>
    <message>
        <source>No download %1 at byte %2 to add to the archive.</source>
        <translation>No hay ninguna descarga %1 en el byte %2 que añadir al archivo histórico.</translation>
    </message>
    <message>
        <source>The data folder cannot be listed: %1</source>
        <translation>No se puede listar la carpeta de datos: %1</translation>
    </message>
</context>
<context>
    <name>KestoChart</name>
    <message>
        <source>%1 of %2 %3: %4</source>
        <translation>%1 de %2 %3: %4</translation>
    </message>
</context>
<context>
    <name>KestoCommand</name>
    <message>
        <source>The command could not be sent to COM%1: %2</source>
        <translation>No se pudo enviar el comando a COM%1: %2</translation>
    </message>
    <message>
        <source>The command is longer than 498 bytes and was not sent; shorten it.</source>
        <translation>El comando tiene más de 498 bytes y no se envió; acórtelo.</translation>
    </message>
    <message>
        <source>Type the analyser&apos;s command, then press Send.</source>
        <translation>Escriba el comando del analizador y pulse Enviar.</translation>
    </message>
</context>
<context>
    <name>KestoConnection</name>
    <message>
        <source>add the user to the &quot;dialout&quot; group (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>añada el usuario al grupo &quot;dialout&quot; (sudo usermod -aG dialout $USER) y vuelva a iniciar la sesión</translation>
    </message>
    <message>
        <source>%1 has no device: link the analyser&apos;s device as %2.</source>
        <translation>%1 no tiene dispositivo: enlace el dispositivo del analizador como %2.</translation>
    </message>
    <message>
        <source>%1 has no device: %2 does not exist. Plug the analyser&apos;s adapter in, or link its device as %3.</source>
        <translation>%1 no tiene dispositivo: %2 no existe. Conecte el adaptador del analizador o enlace su dispositivo como %3.</translation>
    </message>
    <message>
        <source>%1 may not be opened by this user: %2.</source>
        <translation>Este usuario no tiene permiso para abrir %1: %2.</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>Probando %1…</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>%1 is not a port: type a number from 1 to 50.</source>
        <translation>%1 no es un puerto: escriba un número del 1 al 50.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program, then connect again.</source>
        <translation>Otro programa está usando %1: cierre ese programa y vuelva a conectar.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 opened, but no analyser answered within 2.5 s: check that the analyser is switched on and that its cable is plugged into this port.</source>
        <translation>%1 se abrió, pero ningún analizador respondió en 2,5 s: compruebe que el analizador está encendido y que su cable está conectado a este puerto.</translation>
    </message>
    <message>
        <source>Type the analyser&apos;s COM port number, 1 to 50, then press &quot;Connect to this port&quot;.</source>
        <translation>Escriba el número del puerto COM del analizador, del 1 al 50, y pulse &quot;Conectar a este puerto&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a COM port number: type a number from 1 to 50.</source>
        <translation>&quot;%1&quot; no es un número de puerto COM: escriba un número del 1 al 50.</translation>
    </message>
    <message>
        <source>Search stopped after %1: no analyser is connected. Press &quot;Connect automatically&quot; to search again.</source>
        <translation>Búsqueda detenida después de %1: no hay ningún analizador conectado. Pulse &quot;Conectar automáticamente&quot; para buscar de nuevo.</translation>
    </message>
    <message>
        <source>No analyser answered on COM2 to COM50.</source>
        <translation>Ningún analizador respondió en los puertos COM2 a COM50.</translation>
    </message>
    <message>
        <source>%1 of the %2 records announced arrived, then the analyser stopped sending.</source>
        <translation>Llegaron %1 de los %2 registros anunciados y después el analizador dejó de enviar.</translation>
    </message>
    <message>
        <source>The analyser has sent no record count for 5 s.</source>
        <translation>El analizador lleva 5 s sin enviar el número de registros.</translation>
    </message>
    <message>
        <source>Connect again and repeat the command; the log keeps what arrived and can be read and exported.</source>
        <translation>Vuelva a conectar y repita el comando; el registro guarda lo que llegó y se puede leer y exportar.</translation>
    </message>
</context>
<context>
    <name>KestoDataFolder</name>
    <message>
        <source>The data folder %1 cannot be used (%2); log files and workbooks go to %3 in this run.</source>
        <translation>No se puede usar la carpeta de datos %1 (%2); en esta sesión los archivos de registro y los libros van a %3.</translation>
    </message>
    <message>
        <source>Another Kesto program (%1) is already using the folder %2. Close it first, or start this one in another folder.</source>
        <translation>Otro programa Kesto (%1) ya está usando la carpeta %2. Ciérrelo primero o inicie este en otra carpeta.</translation>
    </message>
    <message>
        <source>Kesto data folder in use</source>
        <translation>Carpeta de datos de Kesto en uso</translation>
    </message>
    <message>
        <source>The data folder was not changed: %1</source>
        <translation>No se cambió la carpeta de datos: %1</translation>
    </message>
    <message>
        <source>a download is arriving. Choose it again once all its records are in.</source>
        <translation>está llegando una descarga. Elíjala de nuevo cuando hayan llegado todos sus registros.</translation>
    </message>
    <message>
        <source>received data still waits to be written.</source>
        <translation>hay datos recibidos que aún esperan a escribirse.</translation>
    </message>
    <message>
        <source>%1 cannot be made (%2).</source>
        <translation>no se puede crear %1 (%2).</translation>
    </message>
    <message>
        <source>another Kesto program (%1) is using %2.</source>
        <translation>otro programa Kesto (%1) está usando %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>no se puede escribir en %1 (%2).</translation>
    </message>
    <message>
        <source>New log files and workbooks go to %1.</source>
        <translation>Los nuevos archivos de registro y libros van a %1.</translation>
    </message>
    <message>
        <source>It could not be kept for the next start: %1.</source>
        <translation>No se pudo guardar para el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>Data Folder for Log Files and Workbooks</source>
        <translation>Carpeta de datos para archivos de registro y libros</translation>
    </message>
</context>
<context>
    <name>KestoDatabase</name>
    <message>
        <source>%1: damaged (%2)</source>
        <translation>%1: dañado (%2)</translation>
    </message>
    <message>
        <source>%1: locked by another program (%2)</source>
        <translation>%1: bloqueado por otro programa (%2)</translation>
    </message>
    <message>
        <source>not an SQLite database</source>
        <translation>no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>the connection to the server is lost</source>
        <translation>se perdió la conexión con el servidor</translation>
    </message>
    <message>
        <source>the connection string cannot be read: write keywords (host=... dbname=...) or a postgresql:// address</source>
        <translation>no se puede leer la cadena de conexión: escriba palabras clave (host=... dbname=...) o una dirección postgresql://</translation>
    </message>
    <message>
        <source>the connection string&apos;s %1 holds a &quot;;&quot;, which Qt&apos;s PostgreSQL driver would hand to the server as a space</source>
        <translation>el valor %1 de la cadena de conexión contiene un &quot;;&quot;, que el controlador PostgreSQL de Qt pasaría al servidor como un espacio</translation>
    </message>
</context>
<context>
    <name>KestoDialogs</name>
    <message>
        <source>Files (%1)</source>
        <translation>Archivos (%1)</translation>
    </message>
    <message>
        <source>File not read</source>
        <translation>Archivo no leído</translation>
    </message>
    <message>
        <source>Folder not used</source>
        <translation>Carpeta no usada</translation>
    </message>
    <message>
        <source>The path of the chosen folder is %1 bytes long; this program can use paths of at most %2 bytes. Move or rename the folder and choose it again:
%3</source>
        <translation>La ruta de la carpeta elegida tiene %1 bytes; este programa admite rutas de %2 bytes como máximo. Mueva o cambie el nombre de la carpeta y elíjala de nuevo:
%3</translation>
    </message>
    <message>
        <source>The path of the chosen file is %1 bytes long; this program can use paths of at most %2 bytes. Move or rename the file and choose it again:
%3</source>
        <translation>La ruta del archivo elegido tiene %1 bytes; este programa admite rutas de %2 bytes como máximo. Mueva o cambie el nombre del archivo y elíjalo de nuevo:
%3</translation>
    </message>
    <message>
        <source>Only %1 files can be read; %2 was not.</source>
        <translation>Solo se pueden leer archivos %1; %2 no se leyó.</translation>
    </message>
</context>
<context>
    <name>KestoExport</name>
    <message>
        <source>The cupping sheet of %1 was not saved: its workbook&apos;s name would be longer than %2 bytes. Read the file from a shorter path and export again.</source>
        <translation>No se guardó la hoja de cata de %1: el nombre de su libro tendría más de %2 bytes. Lea el archivo desde una ruta más corta y exporte de nuevo.</translation>
    </message>
    <message>
        <source>Cupping sheet not saved</source>
        <translation>Hoja de cata no guardada</translation>
    </message>
    <message>
        <source>There was not enough memory to export.</source>
        <translation>No había memoria suficiente para exportar.</translation>
    </message>
    <message>
        <source>A workbook named %1 already exists. Replace it?</source>
        <translation>Ya existe un libro llamado %1. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace workbook?</source>
        <translation>¿Reemplazar el libro?</translation>
    </message>
    <message>
        <source>The cupping sheet was saved as %1; no spreadsheet program could be started to open it.</source>
        <translation>La hoja de cata se guardó como %1; no se pudo iniciar ningún programa de hojas de cálculo para abrirla.</translation>
    </message>
    <message>
        <source>The cupping sheet was saved as %1.</source>
        <translation>La hoja de cata se guardó como %1.</translation>
    </message>
    <message>
        <source>The cupping sheet was not saved: no measurement file was read.</source>
        <translation>No se guardó la hoja de cata: no se ha leído ningún archivo de medición.</translation>
    </message>
    <message>
        <source>The cupping sheet was not saved: %1 does not end in &quot;.txt&quot;, so there is no name to save the workbook under.</source>
        <translation>No se guardó la hoja de cata: %1 no termina en &quot;.txt&quot;, así que no hay nombre con el que guardar el libro.</translation>
    </message>
    <message>
        <source>The cupping sheet was not saved; %1 was kept.</source>
        <translation>No se guardó la hoja de cata; se conservó %1.</translation>
    </message>
    <message>
        <source>The cupping sheet was not saved.</source>
        <translation>No se guardó la hoja de cata.</translation>
    </message>
    <message>
        <source>No file manager could be started to show the folder %1.</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>KestoHistory</name>
    <message>
        <source>&quot;%1 ± %2&quot; is no target: type a roast colour and a tolerance such as 55.0 and 3.0, or leave both empty.</source>
        <translation>&quot;%1 ± %2&quot; no es un objetivo: escriba un color de tueste y una tolerancia, como 55.0 y 3.0, o deje ambos vacíos.</translation>
    </message>
    <message>
        <source>The first day comes after the last: choose the range again.</source>
        <translation>El primer día es posterior al último: elija de nuevo el intervalo.</translation>
    </message>
    <message>
        <source>The reference range ends before it begins: choose its days again.</source>
        <translation>El intervalo de referencia termina antes de empezar: elija de nuevo sus días.</translation>
    </message>
    <message>
        <source>%1 log files could not be read: %2</source>
        <translation>No se pudieron leer %1 archivos de registro: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Nothing was saved: the archive holds no readings of %1.</source>
        <translation>No se guardó nada: el archivo histórico no tiene lecturas de %1.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 holds %2 readings, and a workbook sheet takes at most %3. Choose a shorter range, or save it as CSV.</source>
        <translation>No se guardó nada: %1 tiene %2 lecturas y una hoja de libro admite como máximo %3. Elija un intervalo más corto o guárdelo como CSV.</translation>
    </message>
    <message>
        <source>A file named %1 already exists. Replace it?</source>
        <translation>Ya existe un archivo llamado %1. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 could not be written (%2).</source>
        <translation>No se guardó nada: no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>The %1 readings of %2 were saved as %3.</source>
        <translation>Las %1 lecturas de %2 se guardaron como %3.</translation>
    </message>
    <message>
        <source>The download could not be read back from %1 for the archive: %2</source>
        <translation>No se pudo volver a leer la descarga de %1 para el archivo histórico: %2</translation>
    </message>
    <message>
        <source>The archive was rebuilt from %1: %2, %3.</source>
        <translation>El archivo histórico se reconstruyó a partir de %1: %2, %3.</translation>
    </message>
    <message>
        <source>1 log file</source>
        <translation>1 archivo de registro</translation>
    </message>
    <message>
        <source>%1 log files</source>
        <translation>%1 archivos de registro</translation>
    </message>
    <message>
        <source>1 reading added</source>
        <translation>1 lectura añadida</translation>
    </message>
    <message>
        <source>%1 readings added</source>
        <translation>%1 lecturas añadidas</translation>
    </message>
    <message>
        <source>1 already held</source>
        <translation>1 ya guardada</translation>
    </message>
    <message>
        <source>%1 already held</source>
        <translation>%1 ya guardadas</translation>
    </message>
    <message>
        <source>1 log file could not be read: %2</source>
        <translation>No se pudo leer 1 archivo de registro: %2</translation>
    </message>
    <message>
        <source>The one reading of %2 was saved as %3.</source>
        <translation>La única lectura de %2 se guardó como %3.</translation>
    </message>
</context>
<context>
    <name>KestoLog</name>
    <message>
        <source>; the part already written could not be taken back</source>
        <translation>; no se pudo deshacer la parte ya escrita</translation>
    </message>
    <message>
        <source>Cannot write the log file %1 (%2). %3 bytes are kept and will be written as soon as possible.</source>
        <translation>No se puede escribir el archivo de registro %1 (%2). Se conservan %3 bytes, que se escribirán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>All received data is written to %1</source>
        <translation>Todos los datos recibidos están escritos en %1</translation>
    </message>
</context>
<context>
    <name>KestoPanel</name>
    <message>
        <source>Kesto Roast-Colour Analyser</source>
        <translation>Kesto: analizador del color de tueste</translation>
    </message>
    <message>
        <source>Analyser connection</source>
        <translation>Conexión con el analizador</translation>
    </message>
    <message>
        <source>&amp;Connect automatically</source>
        <translation>&amp;Conectar automáticamente</translation>
    </message>
    <message>
        <source>Look for the analyser on the serial ports COM2 to COM50</source>
        <translation>Buscar el analizador en los puertos serie COM2 a COM50</translation>
    </message>
    <message>
        <source>COM &amp;port:</source>
        <translation>&amp;Puerto COM:</translation>
    </message>
    <message>
        <source>The analyser&apos;s COM port, 1 to 50</source>
        <translation>El puerto COM del analizador, de 1 a 50</translation>
    </message>
    <message>
        <source>1–50</source>
        <translation>1–50</translation>
    </message>
    <message>
        <source>Connect to &amp;this port</source>
        <translation>Conectar a es&amp;te puerto</translation>
    </message>
    <message>
        <source>Connect to the analyser on the COM port entered at the left</source>
        <translation>Conectar con el analizador en el puerto COM indicado a la izquierda</translation>
    </message>
    <message>
        <source>No analyser answered. Check that the analyser is switched on and that its serial cable is plugged in, then enter its COM port and press “Connect to this port”. On Linux your user also needs permission to use serial ports (membership of the “dialout” group; log out and in after adding it).</source>
        <translation>Ningún analizador respondió. Compruebe que el analizador está encendido y que su cable serie está conectado; después indique su puerto COM y pulse «Conectar a este puerto». En Linux su usuario también necesita permiso para usar los puertos serie (pertenecer al grupo «dialout»; cierre la sesión y vuelva a entrar después de añadirlo).</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation>Co&amp;mando:</translation>
    </message>
    <message>
        <source>The command to send to the analyser</source>
        <translation>La orden que se envía al analizador</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>En&amp;viar</translation>
    </message>
    <message>
        <source>Send the command; connect to the analyser first</source>
        <translation>Enviar la orden; conecte antes con el analizador</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Registros:</translation>
    </message>
    <message>
        <source>Records received since the command was sent</source>
        <translation>Registros recibidos desde que se envió la orden</translation>
    </message>
    <message>
        <source>Records the analyser announced</source>
        <translation>Registros que anunció el analizador</translation>
    </message>
    <message>
        <source>Records received</source>
        <translation>Registros recibidos</translation>
    </message>
    <message>
        <source>Percentage of the announced records received</source>
        <translation>Porcentaje recibido de los registros anunciados</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Status of the connection and the measurement</source>
        <translation>Estado de la conexión y de la medición</translation>
    </message>
    <message>
        <source>Last received from the analyser:</source>
        <translation>Último recibido del analizador:</translation>
    </message>
    <message>
        <source>Last received from the analyser</source>
        <translation>Último recibido del analizador</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>Archivos de medición</translation>
    </message>
    <message>
        <source>&amp;Read file…</source>
        <translation>&amp;Leer archivo…</translation>
    </message>
    <message>
        <source>Read a measurement log file (.txt)</source>
        <translation>Leer un archivo de registro de mediciones (.txt)</translation>
    </message>
    <message>
        <source>The measurement file last read</source>
        <translation>El último archivo de medición leído</translation>
    </message>
    <message>
        <source>Do&amp;wnload:</source>
        <translation>Descar&amp;ga:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Which download of the file to show and export; the last one is the latest</source>
        <translation>Qué descarga del archivo se muestra y se exporta; la última es la más reciente</translation>
    </message>
    <message>
        <source>&amp;Export cupping sheet</source>
        <translation>&amp;Exportar hoja de cata</translation>
    </message>
    <message>
        <source>Save the measurement as a cupping sheet workbook (.xls) beside its file</source>
        <translation>Guardar la medición como libro de hoja de cata (.xls) junto a su archivo</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La versión y la licencia del programa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Ab&amp;rir carpeta</translation>
    </message>
    <message>
        <source>Show the folder of the workbook last saved in the desktop&apos;s file manager</source>
        <translation>Mostrar la carpeta del último libro guardado en el gestor de archivos del escritorio</translation>
    </message>
    <message>
        <source>&amp;Data folder…</source>
        <translation>Carpeta de &amp;datos…</translation>
    </message>
    <message>
        <source>Choose the folder that new log files and workbooks go to; the program uses it again at its next start</source>
        <translation>Elegir la carpeta donde van los nuevos archivos de registro y libros; el programa la vuelve a usar al iniciarse</translation>
    </message>
    <message>
        <source>The data folder: where new log files and workbooks go</source>
        <translation>La carpeta de datos: donde van los nuevos archivos de registro y libros</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Roast colour chart</source>
        <translation>Gráfico del color de tueste</translation>
    </message>
    <message>
        <source>Roast colour of each record read, by record number</source>
        <translation>Color de tueste de cada registro leído, por número de registro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Roast colour</source>
        <translation>Color de tueste</translation>
    </message>
    <message>
        <source>No records read</source>
        <translation>No se ha leído ningún registro</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Count, mean, standard deviation, minimum and maximum roast colour per form</source>
        <translation>Número, media, desviación estándar, mínimo y máximo del color de tueste por forma</translation>
    </message>
    <message>
        <source>Roast colour of the records read; SD is the sample standard deviation (n − 1)</source>
        <translation>Color de tueste de los registros leídos; DE es la desviación estándar muestral (n − 1)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>The records read, as the cupping sheet lists them</source>
        <translation>Los registros leídos, tal como los lista la hoja de cata</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Measureme&amp;nt</source>
        <translation>Medició&amp;n</translation>
    </message>
    <message>
        <source>Records outside</source>
        <translation>Registros fuera</translation>
    </message>
    <message>
        <source>The records read: number, date, time, roast colour, form, and whether the colour lies outside the form&apos;s target or control limits</source>
        <translation>Los registros leídos: número, fecha, hora, color de tueste, forma y si el color queda fuera del objetivo o de los límites de control de su forma</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>History from</source>
        <translation>Historial desde</translation>
    </message>
    <message>
        <source>The first day of the readings shown</source>
        <translation>El primer día de las lecturas mostradas</translation>
    </message>
    <message>
        <source>History to</source>
        <translation>Historial hasta</translation>
    </message>
    <message>
        <source>The last day of the readings shown</source>
        <translation>El último día de las lecturas mostradas</translation>
    </message>
    <message>
        <source>Targets and control limits</source>
        <translation>Objetivos y límites de control</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>± Tolerance</source>
        <translation>± Tolerancia</translation>
    </message>
    <message>
        <source>Whole &amp;Bean:</source>
        <translation>&amp;Grano entero:</translation>
    </message>
    <message>
        <source>Whole bean target</source>
        <translation>Objetivo del grano entero</translation>
    </message>
    <message>
        <source>The roast colour aimed at for whole beans; empty for none</source>
        <translation>El color de tueste buscado para el grano entero; vacío si no hay ninguno</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Whole bean tolerance</source>
        <translation>Tolerancia del grano entero</translation>
    </message>
    <message>
        <source>How far a whole-bean reading may lie from the target</source>
        <translation>Cuánto puede alejarse del objetivo una lectura de grano entero</translation>
    </message>
    <message>
        <source>&amp;Ground:</source>
        <translation>&amp;Molido:</translation>
    </message>
    <message>
        <source>Ground target</source>
        <translation>Objetivo del molido</translation>
    </message>
    <message>
        <source>The roast colour aimed at for ground coffee; empty for none</source>
        <translation>El color de tueste buscado para el café molido; vacío si no hay ninguno</translation>
    </message>
    <message>
        <source>Ground tolerance</source>
        <translation>Tolerancia del molido</translation>
    </message>
    <message>
        <source>How far a ground reading may lie from the target</source>
        <translation>Cuánto puede alejarse del objetivo una lectura de molido</translation>
    </message>
    <message>
        <source>&amp;Limits from:</source>
        <translation>&amp;Límites desde:</translation>
    </message>
    <message>
        <source>Control limits from</source>
        <translation>Límites de control desde</translation>
    </message>
    <message>
        <source>The first day of the reference range; its mean ± 3 SD are the control limits</source>
        <translation>El primer día del intervalo de referencia; su media ± 3 DE son los límites de control</translation>
    </message>
    <message>
        <source>Control limits to</source>
        <translation>Límites de control hasta</translation>
    </message>
    <message>
        <source>The last day of the reference range</source>
        <translation>El último día del intervalo de referencia</translation>
    </message>
    <message>
        <source>History statistics</source>
        <translation>Estadísticas del historial</translation>
    </message>
    <message>
        <source>Roast colour of the readings in the range; SD is the sample standard deviation (n − 1)</source>
        <translation>Color de tueste de las lecturas del intervalo; DE es la desviación estándar muestral (n − 1)</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Estado del historial</translation>
    </message>
    <message>
        <source>Readings over time</source>
        <translation>Lecturas a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Roast colour history chart</source>
        <translation>Gráfico del historial del color de tueste</translation>
    </message>
    <message>
        <source>Each reading of the range by its day, the daily means as lines, the target band and the control limits</source>
        <translation>Cada lectura del intervalo según su día, las medias diarias como líneas, la banda del objetivo y los límites de control</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>No readings in this range</source>
        <translation>No hay lecturas en este intervalo</translation>
    </message>
    <message>
        <source>readings</source>
        <translation>lecturas</translation>
    </message>
    <message>
        <source>The readings of the range: date, time, roast colour, form and the log file they came from</source>
        <translation>Las lecturas del intervalo: fecha, hora, color de tueste, forma y el archivo de registro del que proceden</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Save the readings of the range in the data folder as a workbook (.xls), one row per reading</source>
        <translation>Guarda las lecturas del intervalo en la carpeta de datos como libro (.xls), una fila por lectura</translation>
    </message>
    <message>
        <source>Save the readings of the range in the data folder as a CSV file</source>
        <translation>Guarda las lecturas del intervalo en la carpeta de datos como archivo CSV</translation>
    </message>
    <message>
        <source>Read every log file of the data folder into the archive: what it lacks is added. A damaged archive is set aside, renamed, when it is found.</source>
        <translation>Lee en el archivo histórico todos los archivos de registro de la carpeta de datos: se añade lo que le falte. Un archivo histórico dañado se aparta, con otro nombre, en cuanto se detecta.</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>Unt&amp;il:</source>
        <translation>H&amp;asta:</translation>
    </message>
    <message>
        <source>thro&amp;ugh:</source>
        <translation>has&amp;ta:</translation>
    </message>
    <message>
        <source>Export range as wor&amp;kbook</source>
        <translation>&amp;Exportar intervalo como libro</translation>
    </message>
    <message>
        <source>Export range as CS&amp;V</source>
        <translation>Exportar intervalo como &amp;CSV</translation>
    </message>
    <message>
        <source>Rebuild archive from ever&amp;y log</source>
        <translation>&amp;Reconstruir el historial desde los registros</translation>
    </message>
    <message>
        <source>Count, mean, standard deviation, minimum, maximum, and readings outside the target or the control limits, per form over the range</source>
        <translation>Número, media, desviación estándar, mínimo, máximo y lecturas fuera del objetivo o de los límites de control, por forma en el intervalo</translation>
    </message>
</context>
<context>
    <name>KestoProgress</name>
    <message>
        <source>No</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>datos</translation>
    </message>
</context>
<context>
    <name>KestoQuit</name>
    <message>
        <source>%1

Quit anyway and lose these bytes? To keep them, answer No, free some disk space or make the folder writable, then quit again.</source>
        <translation>%1

¿Salir de todos modos y perder estos bytes? Para conservarlos, responda No, libere espacio en el disco o permita escribir en la carpeta, y vuelva a salir.</translation>
    </message>
    <message>
        <source>Received data not saved</source>
        <translation>Datos recibidos sin guardar</translation>
    </message>
</context>
<context>
    <name>KestoReader</name>
    <message>
        <source>No records in download %1 of %2 of %3</source>
        <translation>No hay registros en la descarga %1 de %2 de %3</translation>
    </message>
    <message>
        <source>No records in %1</source>
        <translation>No hay registros en %1</translation>
    </message>
    <message>
        <source>Name of File to Read</source>
        <translation>Nombre del archivo que se leerá</translation>
    </message>
</context>
<context>
    <name>KestoView</name>
    <message>
        <source>%1 of %2: 1 record</source>
        <translation>%1 de %2: 1 registro</translation>
    </message>
    <message>
        <source>%1 of %2: %3 records</source>
        <translation>%1 de %2: %3 registros</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Whole Bean</source>
        <translation>Grano entero</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Molido</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>%1, daily mean</source>
        <translation>%1, media diaria</translation>
    </message>
    <message>
        <source>%1, target</source>
        <translation>%1, objetivo</translation>
    </message>
    <message>
        <source>%1, control limits</source>
        <translation>%1, límites de control</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The archive holds no readings of these days.</source>
        <translation>El archivo histórico no tiene lecturas de estos días.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>por encima</translation>
    </message>
    <message>
        <source>below</source>
        <translation>por debajo</translation>
    </message>
    <message>
        <source>Outside target or limits</source>
        <translation>Fuera del objetivo o de los límites</translation>
    </message>
    <message>
        <source>%1 of 1 reading outside them</source>
        <translation>%1 de 1 lectura fuera de ellos</translation>
    </message>
    <message>
        <source>%1 of %2 readings outside them</source>
        <translation>%1 de %2 lecturas fuera de ellos</translation>
    </message>
    <message>
        <source>%1: control limits %2 to %3 (mean ± 3 SD of %4 readings); %5</source>
        <translation>%1: límites de control de %2 a %3 (media ± 3 DE de %4 lecturas); %5</translation>
    </message>
</context>
<context>
    <name>KestoWorkbook</name>
    <message>
        <source>The workbook could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el libro como &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Workbook not saved</source>
        <translation>Libro no guardado</translation>
    </message>
</context>
</TS>
