#include "app/fonts.h"
#include "app/running_marker.h"
#include "app/style.h"
#include "app/translations.h"
#include "app/window.h"
#include "core/os/allocator.h"
#include "core/os/interrupt_cleanup.h"
#include "core/os/open_file_limit.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    tandrel::tune_allocator();
    tandrel::raise_open_file_limit();
    // A logout ends the program with SIGTERM or SIGHUP, possibly in the middle of a merge.
    tandrel::remove_temporary_files_when_interrupted();
    hold_running_marker();
    QApplication application(argc, argv);
    install_font_substitutes();
    install_translations(QLocale::system());
    QApplication::setStyle(QStringLiteral("Fusion"));
    application.setStyleSheet(STYLE);

    Window window;
    window.show();
    // Qt has already taken out the options it understands itself (-style, -platform, ...).
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        window.add_paths(arguments);
    return QApplication::exec();
}
