#include "desktop.h"

#include "kesto_version.h"

#include "panel.h"

int NameProgramToDesktop() {
    return SetProgramIdentity(kDesktopEntryName, kProgramIconFile);
}

const char *AboutTitle() {
    return "About " KESTO_PROGRAM_NAME;
}

const char *AboutText() {
    return KESTO_PROGRAM_NAME " " KESTO_VERSION "\n"
                              "\n"
                              "Records roast-colour measurements from the Kesto analyser and "
                              "exports coffee cupping sheets.\n"
                              "\n" KESTO_COPYRIGHT "\n"
                              "Licence: " KESTO_LICENCE " (see /usr/share/doc/kesto/copyright).";
}

int ABOUT(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT)
        ShowAboutBox(AboutTitle(), AboutText());
    return 0;
}
