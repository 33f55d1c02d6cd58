/*
 * Builds a modal dialog of fixed width that names the merged file and its folder above three
 * buttons. Done accepts at once; the other two go through open_path, which accepts only when the
 * desktop has taken the path, so a failed attempt leaves the dialog up for another choice.
 */
#include "app/success_dialog.h"

#include "app/desktop_handler.h"
#include "app/message_box.h"
#include "app/shown_path.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// File and folder names are shown as typed, never read as markup.
QLabel* path_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(0);
    // Ignored takes the text's width out of the layout's reckoning, so a long name without spaces
    // cannot demand more than the dialog's fixed width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

SuccessDialog::SuccessDialog(const QString& destination, int count, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Merge complete"));
    setModal(true);
    setFixedWidth(560);

    const QFileInfo info(destination);
    // For /home/a/out.pdf this is /home/a, while fileName() gives out.pdf.
    const QString folder = info.absolutePath();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(14);

    auto* title = new QLabel(tr("Files successfully merged"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    layout->addWidget(title);
    auto* summary = new QLabel(tr("%n PDFs combined into one file.", nullptr, count));
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);
    layout->addWidget(path_label(info.fileName()));
    layout->addWidget(path_label(shown_path(folder)));

    auto* buttons = new QHBoxLayout;
    done_button = new QPushButton(tr("Done"));
    done_button->setObjectName(QStringLiteral("primary"));
    done_button->setDefault(true);
    file_button = new QPushButton(tr("Open Merged File"));
    location_button = new QPushButton(tr("Open File Location"));
    buttons->addWidget(done_button);
    buttons->addWidget(file_button);
    buttons->addWidget(location_button);
    layout->addLayout(buttons);

    connect(done_button, &QPushButton::clicked, this, &QDialog::accept);
    // The path is captured by value: the constructor's reference may be gone by the time of the
    // click.
    connect(file_button, &QPushButton::clicked, this,
            [this, destination] { open_path(destination); });
    connect(location_button, &QPushButton::clicked, this, [this, folder] { open_path(folder); });
}

void SuccessDialog::open_path(const QString& path) {
    // The handler check comes first, so openUrl is not called where it fails. fromLocalFile keeps
    // characters such as # in a file name from being read as URL syntax.
    if (desktop_has_handler(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        accept();
        return;
    }
    show_warning(this, tr("Could not open"),
                 tr("Please open this location in File Explorer:\n%1").arg(shown_path(path)));
}
