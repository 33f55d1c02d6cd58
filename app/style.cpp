#include "app/style.h"

// Order matters: between rules of equal weight the later one wins, so the primary
// button's rules come after the general button rules they override.
const QStringList STYLE_RULES = {
    R"(QWidget { font-family: "Segoe UI"; font-size: 13px; color: #64748b; })",
    R"(Window { background: #f3f6fb; })",
    R"(QDialog { background: #ffffff; })",
    R"(QFrame#brandCard { background: #ffffff; border: 1px solid #e1e7f0; border-bottom: 3px solid #ed650e; border-radius: 12px; })",
    R"(QLabel#dialogTitle { color: #18243b; font-size: 22px; font-weight: 600; })",
    R"(QLabel { background: transparent; })",
    R"(QLabel#title { font-size: 28px; font-weight: 700; color: #14233e; })",
    R"(QLabel#steps { color: #52637d; padding: 4px 0; })",
    R"(QFrame#card { background: white; border: 1px solid #e1e7f0; border-radius: 16px; })",
    R"(QLabel#section { color: #21314b; font-size: 15px; font-weight: 600; })",
    R"(QPushButton { color: #344561; background: #f7f9fc; border: 1px solid #dce3ee; border-radius: 8px; padding: 8px 14px; font-weight: 600; outline: none; })",
    R"(QPushButton:hover { background: #fff2e8; border-color: #efb28b; })",
    R"(QPushButton:pressed { background: #ffe4d2; })",
    R"(QPushButton:disabled { color: #9ba6b8; background: #f1f3f7; border-color: #e5e9f0; })",
    R"(QPushButton:focus { border: 2px solid #bb4509; })",
    R"(QPushButton#primary { background: #bb4509; color: white; border: none; font-size: 14px; })",
    R"(QPushButton#primary:hover { background: #963708; })",
    R"(QPushButton#primary:disabled { background: #eee3dc; color: #a79182; })",
    R"(QPushButton#primary:focus { border: 3px solid #14233e; })",
    R"(QLineEdit { background: #fafbfe; color: #273852; border: 1px solid #dce3ee; border-radius: 7px; padding: 6px 12px; })",
    R"(QLineEdit:focus { border: 1px solid #bb4509; })",
    R"(QLineEdit:disabled { background: #f1f3f7; color: #9ba6b8; border-color: #e5e9f0; })",
    R"(QListWidget#fileList { background: #fcfaf8; border: 1px dashed #ddd0c4; border-radius: 10px; padding: 6px; outline: none; })",
    R"(QListWidget#fileList:focus { border: 1px solid #bb4509; })",
    R"(QScrollArea#cardScroller, QWidget#cards { background: transparent; })",
    R"(QProgressBar { border: none; background: #e3eafa; border-radius: 2px; })",
    R"(QProgressBar::chunk { background: #bb4509; })",
    R"(QToolTip { background: white; color: #21314b; border: 1px solid #ccd6e5; padding: 6px; })",
    // The keyboard's place on the check box: a frame as clear as a focused button's; the
    // transparent frame keeps its size the same with and without the keyboard.
    R"(QCheckBox { border: 2px solid transparent; border-radius: 6px; padding: 2px 4px; })",
    R"(QCheckBox:focus { border-color: #bb4509; })",
    // The document properties' disclosure: text with an arrow, framed the same way.
    R"(QToolButton#disclosure { color: #344561; border: 2px solid transparent; border-radius: 6px; padding: 0px 4px; })",
    R"(QToolButton#disclosure:hover { background: #fff2e8; })",
    R"(QToolButton#disclosure:focus { border-color: #bb4509; })",
    // Menus: an item that cannot be chosen (Undo with nothing to undo) reads as such, and
    // the pointer over it lights nothing up. The general colour of every widget would
    // otherwise paint disabled items like the others.
    R"(QMenu { background: #ffffff; border: 1px solid #ccd6e5; padding: 4px 0; })",
    R"(QMenu::item { color: #273852; background: transparent; padding: 6px 28px 6px 20px; })",
    R"(QMenu::item:selected { background: #fff2e8; color: #14233e; })",
    R"(QMenu::item:disabled { color: #a9b3c3; background: transparent; })",
    R"(QMenu::separator { height: 1px; background: #e1e7f0; margin: 4px 10px; })",
};

const QString STYLE = STYLE_RULES.join(QLatin1Char('\n'));
