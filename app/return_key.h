#pragma once

class QWidget;

// Lets Enter and Return press the focused push button among the children of `window`, as
// they do on Windows; Qt leaves that to dialogs.
void press_buttons_on_return(QWidget* window);
