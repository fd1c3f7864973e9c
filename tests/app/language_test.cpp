// The panel in the operator's language: its own texts, the messages the
// program puts on it, the tables' headings and the forms' names are in
// Spanish once the Spanish translation is installed, while what the program
// writes for others to read (log files and cupping sheets) keeps its words.
#include "analyser_records.h"
#include "file_bytes.h"
#include "program_fixture.h"
#include "readback.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class SpanishPanel : public ProgramTest {
protected:
    void SetUp() override {
        char program[] = "kesto";
        char *argv[] = {program, nullptr};
        ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
        // Before the panel is loaded, as at the program's start.
        ASSERT_TRUE(UseLanguageForTesting("es_ES", KESTO_TRANSLATIONS_DIR));
        ProgramTest::SetUp();
        SetInstantDelayForTesting(true);
        SetClockForTesting(2026, 12, 6, 9, 30, 0);
    }
    void TearDown() override {
        DetachMemorySerialDevices();
        ClearFileSelectAnswerForTesting();
        ClearClockForTesting();
        SetInstantDelayForTesting(false);
        ProgramTest::TearDown();
        UseLanguageForTesting("C", "");
    }
};

TEST_F(SpanishPanel, ItsControlsHeadingsAndChartSpeakSpanish) {
    EXPECT_EQ(text(PANEL_COM_PORT), "&Conectar automáticamente");
    EXPECT_EQ(text(PANEL_SEND), "En&viar");
    EXPECT_EQ(text(PANEL_READ_FILE), "&Leer archivo…");
    // Headings come from string lists, which the loader leaves as written.
    EXPECT_EQ(TableHeadingForTesting(mainPanel, PANEL_STATISTICS, 1), "Forma");
    EXPECT_EQ(TableHeadingForTesting(mainPanel, PANEL_STATISTICS, 4), "DE");
    EXPECT_EQ(TableHeadingForTesting(mainPanel, PANEL_RECORDS, 4), "Color");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_CHART), "Gráfico del color de tueste");
    EXPECT_EQ(AccessibleDescriptionForTesting(mainPanel, PANEL_CHART),
              "No se ha leído ningún registro");
}

TEST_F(SpanishPanel, ItsMessagesAndDialogsSpeakSpanish) {
    WriteWholeFile("12-06-2026.txt", "\r\n");
    SetFileSelectAnswerForTesting(folder_.file("12-06-2026.txt"), 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(LastFileSelectTitleForTesting(), "Nombre del archivo que se leerá");
    EXPECT_EQ(text(PANEL_MESSAGE), "No hay registros en " + folder_.file("12-06-2026.txt"));

    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, "51");
    ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
    EXPECT_EQ(text(PANEL_MESSAGE),
              "\"51\" no es un número de puerto COM: escriba un número del 1 al 50.");
}

// A whole cycle in Spanish: the analyser's bytes reach the log file as they
// came, and the cupping sheet has its English headings and form words, while
// the panel names the forms and the download in Spanish.
TEST_F(SpanishPanel, TheLogAndTheCuppingSheetKeepTheirOwnWords) {
    auto device = std::make_shared<MemorySerialDevice>();
    AttachMemorySerialDevice(7, device);
    device->afterWrite = {"Connect\r\n"};
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, "7");
    ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
    EXPECT_EQ(text(PANEL_MESSAGE).rfind("Conectado a COM7", 0), 0u) << text(PANEL_MESSAGE);

    const std::string sent = CountHeader("002") + AnalyserRecord(1, "55.8", "Whole Bean") +
                             AnalyserRecord(2, "61.2", "Ground");
    device->afterWrite = {sent};
    SetCtrlVal(mainPanel, PANEL_COMMAND, "MEASURE");
    ASSERT_EQ(press(PANEL_SEND), 0);
    ASSERT_TRUE(RunEventsUntilForTesting([&] { return !dimmed(PANEL_SAVE_DATA); }, 5000));

    const std::string log = ReadWholeFile(folder_.file("12-06-2026.txt"));
    EXPECT_NE(log.find(sent), std::string::npos) << "the analyser's bytes, as they came";
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 1, 5), "Grano entero");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 2, 5), "Molido");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_STATISTICS, 3, 1), "Todos");
    EXPECT_EQ(ChartContentsForTesting(mainPanel, PANEL_CHART).at(0).name, "Grano entero");

    SetConfirmAnswerForTesting(1);
    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    const std::string workbook = folder_.file("12-06-2026.xls");
    EXPECT_EQ(text(PANEL_MESSAGE), "La hoja de cata se guardó como " + workbook + ".");
    const FreexlBook book = readWithFreexl(workbook);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.cells.at({0, 3}).text, "Roasted Degree");
    EXPECT_EQ(book.cells.at({0, 4}).text, "Whole Bean/Ground");
    EXPECT_EQ(book.cells.at({1, 4}).text, "Whole Bean");
    EXPECT_EQ(book.cells.at({2, 4}).text, "Ground");
    ClearConfirmAnswerForTesting();
}

} // namespace
