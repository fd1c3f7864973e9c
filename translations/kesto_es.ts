<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>KestoPanel</name>
    <message>
        <location filename="Kesto_APP.ui" line="13" />
        <source>Kesto Roast-Colour Analyser</source>
        <translation>Kesto: analizador del color de tueste</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="26" />
        <source>Analyser connection</source>
        <translation>Conexión con el analizador</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="30" />
        <source>&amp;Connect automatically</source>
        <translation>&amp;Conectar automáticamente</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="31" />
        <source>Look for the analyser on the serial ports COM2 to COM50</source>
        <translation>Buscar el analizador en los puertos serie COM2 a COM50</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="38" />
        <source>COM &amp;port:</source>
        <translation>&amp;Puerto COM:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="45" />
        <source>The analyser's COM port, 1 to 50</source>
        <translation>El puerto COM del analizador, de 1 a 50</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="46" />
        <source>1–50</source>
        <translation>1–50</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="54" />
        <source>Connect to &amp;this port</source>
        <translation>Conectar a es&amp;te puerto</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="55" />
        <source>Connect to the analyser on the COM port entered at the left</source>
        <translation>Conectar con el analizador en el puerto COM indicado a la izquierda</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="65" />
        <source>No analyser answered. Check that the analyser is switched on and that its serial cable is plugged in, then enter its COM port and press “Connect to this port”. On Linux your user also needs permission to use serial ports (membership of the “dialout” group; log out and in after adding it).</source>
        <translation>Ningún analizador respondió. Compruebe que el analizador está encendido y que su cable serie está conectado; después indique su puerto COM y pulse «Conectar a este puerto». En Linux su usuario también necesita permiso para usar los puertos serie (pertenecer al grupo «dialout»; cierre la sesión y vuelva a entrar después de añadirlo).</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="74" />
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="78" />
        <source>Co&amp;mmand:</source>
        <translation>Co&amp;mando:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="84" />
        <source>The command to send to the analyser</source>
        <translation>La orden que se envía al analizador</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="93" />
        <source>&amp;Send</source>
        <translation>En&amp;viar</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="94" />
        <source>Send the command; connect to the analyser first</source>
        <translation>Enviar la orden; conecte antes con el analizador</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="101" />
        <source>Records:</source>
        <translation>Registros:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="106" />
        <source>Records received since the command was sent</source>
        <translation>Registros recibidos desde que se envió la orden</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="114" />
        <source>Records the analyser announced</source>
        <translation>Registros que anunció el analizador</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="121" />
        <source>Records received</source>
        <translation>Registros recibidos</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="122" />
        <source>Percentage of the announced records received</source>
        <translation>Porcentaje recibido de los registros anunciados</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="131" />
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="136" />
        <source>Status of the connection and the measurement</source>
        <translation>Estado de la conexión y de la medición</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="145" />
        <source>Last received from the analyser:</source>
        <translation>Último recibido del analizador:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="150" />
        <source>Last received from the analyser</source>
        <translation>Último recibido del analizador</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="162" />
        <source>Measurement files</source>
        <translation>Archivos de medición</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="166" />
        <source>&amp;Read file…</source>
        <translation>&amp;Leer archivo…</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="167" />
        <source>Read a measurement log file (.txt)</source>
        <translation>Leer un archivo de registro de mediciones (.txt)</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="174" />
        <source>The measurement file last read</source>
        <translation>El último archivo de medición leído</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="181" />
        <source>Do&amp;wnload:</source>
        <translation>Descar&amp;ga:</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="188" />
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="190" />
        <source>Which download of the file to show and export; the last one is the latest</source>
        <translation>Qué descarga del archivo se muestra y se exporta; la última es la más reciente</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="199" />
        <source>&amp;Export cupping sheet</source>
        <translation>&amp;Exportar hoja de cata</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="200" />
        <source>Save the measurement as a cupping sheet workbook (.xls) beside its file</source>
        <translation>Guardar la medición como libro de hoja de cata (.xls) junto a su archivo</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="207" />
        <source>&amp;About…</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="208" />
        <source>The program's version and licence</source>
        <translation>La versión y la licencia del programa</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="215" />
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="223" />
        <source>Open &amp;folder</source>
        <translation>Ab&amp;rir carpeta</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="224" />
        <source>Show the folder of the workbook last saved in the desktop's file manager</source>
        <translation>Mostrar la carpeta del último libro guardado en el gestor de archivos del escritorio</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="231" />
        <source>&amp;Data folder…</source>
        <translation>Carpeta de &amp;datos…</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="232" />
        <source>Choose the folder that new log files and workbooks go to; the program uses it again at its next start</source>
        <translation>Elegir la carpeta donde van los nuevos archivos de registro y libros; el programa la vuelve a usar al iniciarse</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="239" />
        <source>The data folder: where new log files and workbooks go</source>
        <translation>La carpeta de datos: donde van los nuevos archivos de registro y libros</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="263" />
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="267" />
        <source>Roast colour chart</source>
        <translation>Gráfico del color de tueste</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="268" />
        <source>Roast colour of each record read, by record number</source>
        <translation>Color de tueste de cada registro leído, por número de registro</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="275" />
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="276" />
        <source>Roast colour</source>
        <translation>Color de tueste</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="277" />
        <source>No records read</source>
        <translation>No se ha leído ningún registro</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="278" />
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="283" />
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="284" />
        <source>Count, mean, standard deviation, minimum and maximum roast colour per form</source>
        <translation>Número, media, desviación estándar, mínimo y máximo del color de tueste por forma</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="285" />
        <source>Roast colour of the records read; SD is the sample standard deviation (n − 1)</source>
        <translation>Color de tueste de los registros leídos; DE es la desviación estándar muestral (n − 1)</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="321" />
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="299" />
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="299" />
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="299" />
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="299" />
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="298" />
        <location filename="Kesto_APP.ui" line="299" />
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="309" />
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="310" />
        <source>The records read: number, date, time, roast colour and form</source>
        <translation>Los registros leídos: número, fecha, hora, color de tueste y forma</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="311" />
        <source>The records read, as the cupping sheet lists them</source>
        <translation>Los registros leídos, tal como los lista la hoja de cata</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="321" />
        <location filename="Kesto_APP.ui" line="322" />
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="321" />
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="321" />
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="Kesto_APP.ui" line="321" />
        <location filename="Kesto_APP.ui" line="322" />
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
</TS>