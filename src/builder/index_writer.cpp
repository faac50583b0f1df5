#include "builder/index_writer.h"

#include "core/dictionary_index.h"
#include "platform/output_file.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

namespace quorle::builder {

void writeDictionaryIndex(const std::string& folder)
{
    const DataSet dataSet(folder);
    DiskTextFiles files;
    const std::string bytes = dictionaryIndexOf(files, dataSet);
    AtomicOutputFile out(dataSet.path(kIndexFileName));
    out.write(bytes);
    out.commit();
}

} // namespace quorle::builder
