// The Yes/No question as the operator meets it: the real message box, with
// keys sent where the keyboard would send them.
#include "panel.h"
#include "testing.h"

#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

namespace {

// The question box on screen, or null.
QMessageBox *shownQuestion() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

struct Outcome {
    int answer;
    bool shown = false;   // the box came up and was acted on
    bool rescued = false; // the act did not close it, so the test did
};

// Asks, and once the box is up acts on it as the operator would.
Outcome askAndAct(const std::function<void(QMessageBox *)> &act) {
    Outcome outcome{-100};
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox *box = shownQuestion();
        ++ticks;
        if (box != nullptr && !outcome.shown) {
            outcome.shown = true;
            act(box);
        } else if (box != nullptr && ticks > 300) {
            outcome.rescued = true; // rather than wait for ever
            box->done(QMessageBox::No);
        }
    });
    poll.start(10);
    outcome.answer =
        ConfirmPopup("Replace workbook?", "A workbook named a.xls already exists. Replace it?");
    return outcome;
}

void pressKey(QMessageBox *box, int key) {
    // To the widget that has the keyboard within the box, as typing would.
    QWidget *target = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

using ConfirmBox = ProgramTest;

TEST_F(ConfirmBox, NoUnlessTheOperatorChoosesYes) {
    const struct {
        const char *what;
        std::function<void(QMessageBox *)> act;
        int answer;
    } cases[] = {
        {"Escape", [](QMessageBox *box) { pressKey(box, Qt::Key_Escape); }, 0},
        {"Return on the default button", [](QMessageBox *box) { pressKey(box, Qt::Key_Return); },
         0},
        {"the close box", [](QMessageBox *box) { box->close(); }, 0},
        {"a click on Yes", [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }, 1},
        {"a click on No", [](QMessageBox *box) { box->button(QMessageBox::No)->click(); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = askAndAct(c.act);
        EXPECT_TRUE(outcome.shown);
        EXPECT_FALSE(outcome.rescued) << "the box stayed open";
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_EQ(LastConfirmQuestionForTesting(),
                  "A workbook named a.xls already exists. Replace it?");
    }
}

} // namespace
