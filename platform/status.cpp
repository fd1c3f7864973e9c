// The result codes' texts and the last error's reason.
#include "status.h"
#include "status_p.h"

#include <cstring>

namespace {

// The program drives this layer from one thread, so one reason is kept.
std::string lastError;

} // namespace

// A switch rather than a table: the compiler refuses two codes of one value
// (duplicate case) and warns of a code left without its text.
const char *KestoResultText(int result) {
    switch (static_cast<KestoResult>(result)) {
    case KESTO_OK:
        return "no error";
    case KESTO_ERR_ARG:
        return "an argument the call does not take";
    case KESTO_ERR_FAIL:
        return "the operating system failed the call";
    case KESTO_ERR_MEM:
        return "out of memory";
    case KESTO_ERR_SUPP:
        return "not supported by the device";
    case KESTO_ERR_NOT_FOUND:
        return "no such file";
    case KESTO_ERR_CANNOT_OPEN:
        return "cannot be opened";
    case KESTO_ERR_TIMEOUT:
        return "timed out";
    case KESTO_ERR_BAD_PORT:
        return "no COM port with this number";
    case KESTO_ERR_NOT_OPEN:
        return "the port is not open";
    case KESTO_ERR_BAD_HANDLE:
        return "no such panel or object";
    case KESTO_ERR_BAD_CONTROL:
        return "no such control on the panel";
    case KESTO_ERR_WRONG_KIND:
        return "the control cannot do this";
    case KESTO_ERR_TOO_LONG:
        return "the text is too long";
    case KESTO_ERR_NO_DISPLAY:
        return "no user interface";
    case KESTO_ERR_BAD_PANEL_FILE:
        return "the panel file cannot be used";
    case KESTO_ERR_SAVE_FAILED:
        return "the workbook could not be saved";
    case KESTO_ERR_IN_USE:
        return "in use by another program";
    case KESTO_ERR_NO_DEVICE:
        return "no such device";
    case KESTO_ERR_NOT_PERMITTED:
        return "not permitted to open the device";
    case KESTO_ERR_DAMAGED:
        return "the file is damaged";
    case KESTO_ERR_TOO_NEW:
        return "written by a later version of the program";
    }
    return "unknown result";
}

const char *GetLastErrorText() {
    return lastError.c_str();
}

namespace kesto::platform {

int failWith(int code, std::string reason) {
    lastError = std::move(reason);
    return code;
}

int failWith(int code) {
    return failWith(code, KestoResultText(code));
}

std::string osMessage(int error) {
    return std::strerror(error);
}

} // namespace kesto::platform
