#include "desktop.h"

#include "kesto_version.h"

#include "panel.h"
#include "text.h"

#include <string>

int NameProgramToDesktop() {
    return SetProgramIdentity(kDesktopEntryName, kProgramIconFile);
}

const char *AboutTitle() {
    // Static, so the returned pointer stays valid after return; each call refills it, so it holds
    // only the latest text.
    static std::string title;
    title = Fill(Tr("KestoAbout", "About %1"), KESTO_PROGRAM_NAME);
    return title.c_str();
}

const char *AboutText() {
    static std::string text;
    text = Fill(Tr("KestoAbout", "%1 %2\n"
                                 "\n"
                                 "Records roast-colour measurements from the Kesto analyser and "
                                 "exports coffee cupping sheets.\n"
                                 "\n"
                                 "%3\n"
                                 "Licence: %4 (see /usr/share/doc/kesto/copyright)."),
                KESTO_PROGRAM_NAME, KESTO_VERSION, KESTO_COPYRIGHT, KESTO_LICENCE);
    return text.c_str();
}

int ABOUT(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT)
        ShowAboutBox(AboutTitle(), AboutText());
    return 0;
}
