/*
 * Supplies the licence list and assembles the About dialog around it. build_about_dialog stacks
 * banner, texts, links and button in one vertical layout, and joins the entries of
 * library_licences into a single sentence near the end. The version, the addresses and the
 * program's own licence come from constants in the header, so the dialog follows them.
 */
#include "app/brand.h"

#include "app/brand_banner.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

QList<LibraryLicence> library_licences() {
    // qVersion() gives the version of Qt the program is running with, which can differ from the
    // one it was compiled against.
    return {
        {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
         QStringLiteral("LGPL-3.0-only")},
        {QStringLiteral("qpdf"), QStringLiteral("Apache-2.0")},
        {QStringLiteral("poppler"), QStringLiteral("GPL-2.0-or-later")},
        {QStringLiteral("libjpeg-turbo"), QStringLiteral("IJG AND BSD-3-Clause AND Zlib")},
        {QStringLiteral("zlib"), QStringLiteral("Zlib")},
        {QStringLiteral("FreeType"), QStringLiteral("FTL OR GPL-2.0-or-later")},
    };
}

QDialog* build_about_dialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QObject::tr("About Tandrel"));
    dialog->setFixedWidth(400);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    // The widgets are made without a parent; adding them to the dialog's layout makes the dialog
    // their owner, so they are deleted with it.
    layout->addWidget(new BrandBanner, 0, Qt::AlignCenter);

    auto* title = new QLabel(QStringLiteral("Tandrel"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    layout->addWidget(title);
    for (const QString& text : {QObject::tr("Version %1").arg(APP_VERSION),
                                QObject::tr("A simple problem solved by Vantro Solmek.")}) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }

    // The label reads this as HTML, so the address is escaped before it goes into the href
    // attribute.
    auto* channel = new QLabel(
        QObject::tr("<a href=\"%1\" style=\"color: #be450c;\">Vantro Solmek on YouTube \u2197</a>")
            .arg(YOUTUBE_URL.toHtmlEscaped()));
    channel->setTextFormat(Qt::RichText);
    channel->setOpenExternalLinks(true);
    channel->setWordWrap(false);
    layout->addWidget(channel);

    // One arg() call fills both places of %1, the link target and the visible text.
    auto* request = new QLabel(
        QObject::tr("Need a solution to a software, computer or CAD design problem? Send your "
                    "request to <a href=\"mailto:%1\" style=\"color: #be450c;\">%1</a>.")
            .arg(MAKER_EMAIL.toHtmlEscaped()));
    request->setTextFormat(Qt::RichText);
    request->setWordWrap(true);
    request->setOpenExternalLinks(true);
    layout->addWidget(request);

    // Plain text: the dialog's two links are the maker's; the licence texts travel with the
    // program (the Debian package's copyright file, the Windows package's LICENSE.txt).
    auto* licence = new QLabel(
        QObject::tr("Tandrel is free software under the GNU General Public License, version 3 "
                    "or any later version (%1), and comes with no warranty.")
            .arg(TANDREL_LICENCE));
    licence->setTextFormat(Qt::PlainText);
    licence->setWordWrap(true);
    layout->addWidget(licence);
    QStringList libraries;
    // The two-argument arg() fills both places in one pass, so a % sign inside a name is left
    // alone. An entry reads like "zlib (Zlib)".
    for (const LibraryLicence& library : library_licences())
        libraries.append(QStringLiteral("%1 (%2)").arg(library.name, library.licence));
    auto* built_with =
        new QLabel(QObject::tr("Built with %1.").arg(libraries.join(QStringLiteral(", "))));
    built_with->setObjectName(QStringLiteral("libraryLicences"));
    built_with->setTextFormat(Qt::PlainText);
    built_with->setWordWrap(true);
    layout->addWidget(built_with);

    auto* done = new QPushButton(QObject::tr("Done"));
    // accept() hides the dialog; nothing here sets it to be deleted on close, so its lifetime
    // rests with the parent or the caller.
    QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(done, 0, Qt::AlignRight);
    return dialog;
}
