// Fakes and recorders in the panel's seams (panel_seams_p.h): the wait in
// Delay, the file dialog, the Yes/No question and the operator messages.
//
// The recorders go in when this file is linked, before main: the program
// recorded these things before any test asked, and a test may read them
// without having set an answer first. Until a test sets one, each recorder
// passes on to the real part.
#include "panel_seams_p.h"
#include "testing.h"

#include <optional>

namespace seams = kesto::platform::seams;

namespace {

bool instantDelay = false;
double delayedSeconds = 0;

struct FileAnswer {
    std::string path;
    int result;
};
std::optional<FileAnswer> fileAnswer;
std::string lastFileTitle;
std::string lastFileDirectory;
std::string lastFileTypes;

std::optional<int> confirmAnswer;
std::string lastQuestion;

std::string lastMessage;

void countedWait(double seconds) {
    delayedSeconds += seconds;
    if (!instantDelay)
        seams::realWait(seconds);
}

int answeredFileDialog(const char *directory, const char *title, const char *typeList,
                       std::string *chosen) {
    lastFileTitle = title == nullptr ? "" : title;
    lastFileDirectory = directory == nullptr ? "" : directory;
    lastFileTypes = typeList == nullptr ? "" : typeList;
    if (!fileAnswer)
        return seams::operatorFileDialog(directory, title, typeList, chosen);
    *chosen = fileAnswer->path;
    return fileAnswer->result;
}

int answeredYesNoBox(const char *title, const char *question) {
    lastQuestion = question == nullptr ? "" : question;
    return confirmAnswer ? *confirmAnswer : seams::operatorYesNoBox(title, question);
}

void recordedMessageBox(const char *title, const char *text) {
    lastMessage = text;
    seams::operatorMessageBox(title, text);
}

void recordedBlockingMessageBox(const char *title, const char *text) {
    lastMessage = text;
    seams::blockingOperatorMessageBox(title, text);
}

[[maybe_unused]] const bool recordersInstalled = [] {
    seams::wait = countedWait;
    seams::fileDialog = answeredFileDialog;
    seams::yesNoBox = answeredYesNoBox;
    seams::messageBox = recordedMessageBox;
    seams::blockingMessageBox = recordedBlockingMessageBox;
    return true;
}();

} // namespace

void SetInstantDelayForTesting(bool instant) {
    instantDelay = instant;
    delayedSeconds = 0;
}

double DelayedSecondsForTesting() {
    return delayedSeconds;
}

void SetFileSelectAnswerForTesting(const std::string &path, int result) {
    fileAnswer = FileAnswer{path, result};
}
void ClearFileSelectAnswerForTesting() {
    fileAnswer.reset();
}
std::string LastFileSelectTitleForTesting() {
    return lastFileTitle;
}
std::string LastFileSelectTypesForTesting() {
    return lastFileTypes;
}
std::string LastFileSelectDirectoryForTesting() {
    return lastFileDirectory;
}

void SetConfirmAnswerForTesting(int answer) {
    confirmAnswer = answer;
}
void ClearConfirmAnswerForTesting() {
    confirmAnswer.reset();
    lastQuestion.clear();
}
std::string LastConfirmQuestionForTesting() {
    return lastQuestion;
}

std::string LastOperatorMessageForTesting() {
    return lastMessage;
}
void ClearOperatorMessageForTesting() {
    lastMessage.clear();
}
