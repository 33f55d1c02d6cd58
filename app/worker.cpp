#include "app/worker.h"

#include "app/native_path.h"
#include "app/records.h"
#include "core/os/allocator.h"
#include "core/os/large_stack.h"
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"

#include <exception>
#include <vector>

Worker::Worker(QStringList paths_, QString destination_, bool take_next_free_name_,
               QString numbered_from_, MergeChoices choices_)
    : paths(std::move(paths_)), destination(std::move(destination_)),
      take_next_free_name(take_next_free_name_), numbered_from(std::move(numbered_from_)),
      choices(std::move(choices_)) {
    // qpdf recurses once per nested object while it copies and writes; a deeply nested file
    // would overflow the default thread stack and take the window down with it.
    setStackSize(static_cast<uint>(tandrel::LARGE_STACK_BYTES));
}

void Worker::run() {
    try {
        if (destination.isEmpty())
            check();
        else
            merge();
    } catch (const std::exception& error) {
        Q_EMIT failed(QString::fromStdString(error.what()));
    } catch (...) {
        Q_EMIT failed(tr("Unexpected error."));
    }
    // Everything the run allocated is freed by now; give it back while the window idles.
    tandrel::release_free_memory();
}

void Worker::check() {
    CheckResult result;
    for (const QString& path : paths) {
        // One path at a time, so every line keeps the name exactly as it was received.
        const auto checked = tandrel::check_files({to_native(path)});
        for (const auto& record : checked.accepted) {
            result.accepted.append(
                {from_native(record.path), record.pages, QString::fromStdString(record.size_text)});
        }
        for (const auto& line : checked.errors)
            result.errors.append(from_native(line));
    }
    Q_EMIT done(QVariant::fromValue(result));
}

void Worker::merge() {
    std::vector<tandrel::MergeSource> sources;
    sources.reserve(static_cast<std::size_t>(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i)
        sources.push_back({to_native(paths[i]),
                           choices.page_choices.value(i).toStdString(),
                           {},
                           choices.pairings.value(i, tandrel::Interleave::None)});
    tandrel::MergeOptions options;
    options.take_next_free_name = take_next_free_name;
    options.numbered_from = to_native(numbered_from);
    options.double_sided = choices.double_sided;
    options.properties = choices.properties;
    const std::string merged = tandrel::merge_sources(
        sources, to_native(destination), [this](int percent) { Q_EMIT progress(percent); },
        options);
    Q_EMIT done(from_native(merged));
}
