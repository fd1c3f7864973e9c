// Questions the operator answers before the program goes on.
#include "eventloop_p.h"
#include "status_p.h"
#include "testing.h"

#include <QMessageBox>

#include <optional>
#include <string>

namespace {

std::optional<int> presetAnswer;
std::string lastQuestion;

int askOperator(const char *title, const char *message) {
    kesto::platform::CallbackGate gate;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(title == nullptr ? "" : title),
                    QString::fromUtf8(message == nullptr ? "" : message),
                    QMessageBox::Yes | QMessageBox::No, kesto::platform::anyPanelWindow());
    // The safe answer is the one a stray Return or Escape gives.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

} // namespace

int ConfirmPopup(const char *title, const char *message) {
    lastQuestion = message == nullptr ? "" : message;
    if (presetAnswer)
        return *presetAnswer;
    if (!kesto::platform::haveApplication())
        return kesto::platform::failWith(KESTO_ERR_NO_DISPLAY);
    return askOperator(title, message);
}

void SetConfirmAnswerForTesting(int answer) {
    presetAnswer = answer;
}
void ClearConfirmAnswerForTesting() {
    presetAnswer.reset();
    lastQuestion.clear();
}
std::string LastConfirmQuestionForTesting() {
    return lastQuestion;
}
