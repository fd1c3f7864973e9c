// Driving and reading the real panel as the operator would: presses,
// closes, the event loop, and what controls, tables and charts show. These
// reach the panel's widgets through its internal headers.
#include "chartwidget_p.h"
#include "eventloop_p.h"
#include "status_p.h"
#include "tablemodel_p.h"
#include "testing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QThread>

using namespace kesto::platform;

namespace {

// As the table and chart calls of panel.h find their control, with the same
// reason left for GetLastErrorText when it is not one.
SourceTableModel *findTable(int panel, int control) {
    // The model stays null unless the lookup sets it; callers read null as not a table.
    SourceTableModel *model = nullptr;
    lookUpControlAs(panel, control, tableModelOf, &model);
    return model;
}

ChartWidget *findChart(int panel, int control) {
    ChartWidget *chart = nullptr;
    lookUpControlAs(panel, control, chartIn, &chart);
    return chart;
}

} // namespace

// Disabled or hidden buttons are refused, as the operator could not press them; click() emits the
// button's signals as a real click does.
int PressControlForTesting(int panel, int control) {
    auto *button = qobject_cast<QAbstractButton *>(controlWidget(panel, control));
    if (button == nullptr)
        return KESTO_ERR_BAD_CONTROL;
    if (!button->isEnabled() || button->isHidden())
        return KESTO_ERR_WRONG_KIND;
    button->click();
    return 0;
}

// setCurrentIndex alone does not emit activated, which handlers tied to the operator's choice
// listen to, so it is emitted by hand after the index is set. An index of -1 or of count() gives
// KESTO_ERR_WRONG_KIND.
int ChooseListItemForTesting(int panel, int control, int index) {
    auto *list = qobject_cast<QComboBox *>(controlWidget(panel, control));
    if (list == nullptr)
        return KESTO_ERR_BAD_CONTROL;
    if (!list->isEnabled() || list->isHidden() || index < 0 || index >= list->count())
        return KESTO_ERR_WRONG_KIND;
    list->setCurrentIndex(index);
    emit list->activated(index);
    return 0;
}

// close() sends a close event the window may refuse, so 0 only means the close was asked for.
int ClosePanelWindowForTesting(int panel) {
    QWidget *window = panelWindow(panel);
    if (window == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    window->close();
    return 0;
}

// Each round handles events for at most 20 ms, then sleeps 2 ms so the loop does not spin while
// waiting on another thread. done() is asked once more at the end, so a condition met in the last
// round counts even past the timeout; with timeoutMs 0 no round runs and the result is done() as
// it stands.
bool RunEventsUntilForTesting(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// A missing control or one of another kind gives "". A spin box's text includes its prefix and
// suffix, and a progress bar's is its formatted text.
std::string ControlTextForTesting(int panel, int control) {
    QWidget *widget = controlWidget(panel, control);
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        text = list->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        text = edit->text();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        text = plain->toPlainText();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        text = spin->text();
    else if (auto *bar = qobject_cast<QProgressBar *>(widget))
        text = bar->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    // The QString is converted to UTF-8.
    return text.toStdString();
}

int TableRowCountForTesting(int panel, int control) {
    SourceTableModel *model = findTable(panel, control);
    // -1 keeps a control that is not a table apart from an empty table, which answers 0.
    return model == nullptr ? -1 : model->rowCount();
}

std::string TableCellTextForTesting(int panel, int control, int row, int column) {
    SourceTableModel *model = findTable(panel, control);
    if (model == nullptr)
        return {};
    // Turns the rows and columns from 1 into the model's indexes from 0: row 1, column 2 reads
    // index (0, 1). An index outside the model is invalid, its data empty, so the text is "".
    return model->index(row - 1, column - 1).data().toString().toStdString();
}

// Copies each level's name, low, high and band as the chart holds them; a control that is not a
// chart gives no levels.
std::vector<ChartLevelContents> ChartLevelsForTesting(int panel, int control) {
    std::vector<ChartLevelContents> levels;
    if (ChartWidget *chart = findChart(panel, control))
        for (const ChartLevel &level : chart->levels())
            levels.push_back({level.name.toStdString(), level.low, level.high, level.band});
    return levels;
}

std::string TableHeadingForTesting(int panel, int control, int column) {
    SourceTableModel *model = findTable(panel, control);
    if (model == nullptr)
        return {};
    // Column 1 reads heading 0; a column outside the model gives an empty variant and so "".
    return model->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
}

// Splits each series' points into parallel x and y lists, keeping the points' order.
std::vector<ChartSeriesContents> ChartContentsForTesting(int panel, int control) {
    std::vector<ChartSeriesContents> contents;
    ChartWidget *chart = findChart(panel, control);
    if (chart == nullptr)
        return contents;
    for (const ChartSeries &series : chart->series()) {
        ChartSeriesContents one{series.name.toStdString(), {}, {}};
        for (const QPointF &point : series.points) {
            one.x.push_back(point.x());
            one.y.push_back(point.y());
        }
        contents.push_back(std::move(one));
    }
    return contents;
}
