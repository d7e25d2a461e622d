#pragma once
// Starting another program of the suite (jobprint, with a label and a record
// file) without waiting for it. The front ends keep the launcher in their
// environment so that tests can see what would be started.

#include <QString>
#include <QStringList>
#include <functional>

namespace lbl {

// Starts a program without waiting for it; false when it could not start.
using ProgramLauncher =
    std::function<bool(const QString& program, const QStringList& arguments, const QString& working_directory)>;
bool start_detached(const QString& program, const QStringList& arguments, const QString& working_directory);

}  // namespace lbl
