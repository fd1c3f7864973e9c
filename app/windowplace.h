// The main window's place on the desktop, kept from one run to the next.
#pragma once

// Puts the panel's window where the last run left it, within the screen as
// it is now; a first run keeps the panel file's size, cut to the screen.
void RestoreWindowPlace(int panel);

// Keeps where the panel's window stands and its size for the next start.
void KeepWindowPlace(int panel);
