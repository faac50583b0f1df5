#pragma once
// Start-up on a data set on disk, as the program runs it before its main
// window opens.
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/startup.h"

namespace quorle::testing {

inline StartupResult startUp(Toolkit& toolkit, const DataSet& dataSet)
{
    DiskTextFiles files;
    return runStartup(files, toolkit, dataSet);
}

} // namespace quorle::testing
