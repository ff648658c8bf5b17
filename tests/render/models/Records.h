/*
 * Fills the schema table of a record type from a list, with a lookup that copies out the first
 * record of the wanted key and returns false for an unknown one.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/schema/SchemaBridge.h"

namespace orrin::test {

/// Installs a table, as the module would.
template <class Record>
void SetRecords(std::vector<Record> records) {
    SchemaBridge_UKey<Record>::Instance().Init([records](uint32_t key, Record& record) {
        const auto found = std::ranges::find(records, key, &Record::KEY);
        if (found != records.end()) {
            record = *found;
        }
        return found != records.end();
    });
}

} // namespace orrin::test
