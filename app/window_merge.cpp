/*
 * Starts a merge from what the window shows and reports its success. start_merge checks the folder
 * and the filename, settles on a free destination, gathers the choices of each row and hands
 * everything to a Worker, whose result goes to merged. A failed check returns before preferences
 * are saved or a worker is made.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/file_row.h"
#include "app/message_box.h"
#include "app/properties_panel.h"
#include "app/shown_path.h"
#include "app/worker.h"
#include "core/names/names.h"
#include "core/refused.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// An empty folder gives the bare name, a path relative to the current directory. A separator
// already at the end is not doubled: "out/" and "a.pdf" give "out/a.pdf".
QString join_path(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}

} // namespace

QString free_destination(const QString& folder, const QString& name) {
    // Any entry takes a name, following links: a link that points nowhere leaves it free.
    const std::string free =
        tandrel::first_free_name(name.toStdString(), [&](const std::string& candidate) {
            return QFileInfo::exists(join_path(folder, QString::fromStdString(candidate)));
        });
    return join_path(folder, QString::fromStdString(free));
}

void Window::start_merge() {
    const QString folder_text = folder->text();
    // Stands in for an empty field in this check only; the destination is still built from
    // folder_text.
    const QString folder_path = folder_text.isEmpty() ? QDir::currentPath() : folder_text;
    if (!QFileInfo(folder_path).isDir()) {
        show_warning(this, tr("Choose a save folder"),
                     tr("Your saved folder is unavailable. Please choose an existing "
                        "folder."));
        return;
    }
    // Brings an unedited name up to date before it is read below.
    update_preview();

    QString name;
    try {
        name = QString::fromStdString(tandrel::output_name(filename->text().toStdString()));
    } catch (const tandrel::RefusedInput& refusal) {
        show_warning(this, tr("Check the filename"), QString::fromUtf8(refusal.what()));
        filename->setFocus();
        return;
    }

    const QString destination = free_destination(folder_text, name);
    // A name the user typed and got stays theirs: if it is taken meanwhile the merge fails.
    // A suggestion or a numbered alternative was only picked as free and may move on.
    const bool picked = !filename_edited || destination != join_path(folder_text, name);
    save_preferences();
    status->setText(tr("Merging your PDFs\u2026"));
    MergeChoices choices;
    // Appended in row order, so entry n of both lists belongs to path n of paths().
    for (int row = 0; row < files->count(); ++row) {
        choices.page_choices.append(row_page_choice(files->item(row)));
        choices.pairings.append(row_pairing(files->item(row)));
    }
    choices.double_sided = double_sided->isChecked();
    choices.properties = properties_->properties();
    // Takes both the free destination and the path as first asked for, which differ when the name
    // was taken.
    run_worker(new Worker(paths(), QDir::toNativeSeparators(destination), picked,
                          QDir::toNativeSeparators(join_path(folder_text, name)), choices),
               [this](const QVariant& result) { merged(result.toString()); });
}

void Window::merged(const QString& destination) {
    status->setText(tr("Merged PDF saved successfully."));
    status->setToolTip(plain_tooltip(shown_path(destination)));
    // The row count is taken now, so later edits of the list do not change it.
    pending_success = std::make_pair(destination, files->count());
}
