#include "app/window.h"

#include "app/file_list.h"
#include "app/message_box.h"
#include "app/success_dialog.h"
#include "app/worker.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

void Window::run_worker(Worker* run, std::function<void(const QVariant&)> on_done) {
    worker = run;
    set_busy(true);
    connect(run, &Worker::done, this, std::move(on_done));
    connect(run, &Worker::failed, this, &Window::failed);
    connect(run, &Worker::progress, progress, &QProgressBar::setValue);
    connect(run, &QThread::finished, this, &Window::finished);
    run->start();
}

void Window::finished() {
    if (worker)
        worker->deleteLater();
    worker = nullptr;
    set_busy(false);
    if (focus_list_when_idle_) {
        // Where the new rows are, rather than the first enabled field of the window.
        focus_list_when_idle_ = false;
        files->setFocus(Qt::OtherFocusReason);
    }
    if (pending_success) {
        const auto [destination, count] = *pending_success;
        pending_success.reset();
        success_dialog = new SuccessDialog(destination, count, this);
        success_dialog->open();
    }
}

void Window::set_busy(bool busy) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             add, add_folder, files, change, custom, clear, filename, reset_name, double_sided})
        control->setEnabled(!busy);
    progress->setVisible(busy);
    const bool merging = worker && !worker->destination.isEmpty();
    progress->setRange(0, merging ? 100 : 0);
    progress->setValue(0);
    merge->setText(busy ? tr("WORKING\u2026") : tr("MERGE FILES"));
    refresh();
}

void Window::failed(const QString& message) {
    status->setText(tr("Could not complete the operation. Your original PDFs are unchanged."));
    show_warning(this, QStringLiteral("Tandrel"), message);
}

void Window::closeEvent(QCloseEvent* event) {
    if (worker) {
        show_information(this, tr("Please wait"),
                         tr("Please wait for the current operation to finish before "
                            "closing."));
        event->ignore();
        return;
    }
    event->accept();
}
