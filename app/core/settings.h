#pragma once
// The three reminder tables, beside the on/off options (core/options.h).

#include "core/options.h"

#include <array>
#include <string>

namespace lumika {

// One reminder table: 20 entries of up to four short text fields.
struct ReminderTable {
    static constexpr int Entries = 20;
    int table = 1; // 1 break reminders, 2 weekly calls, 3 annual calls
    int fieldCount = 2;
    std::array<std::array<std::string, 5>, Entries + 1> fields{}; // [entry 1..20][field 1..4]

    std::string& at(int entry, int field) {
        return fields.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
    }
    const std::string& at(int entry, int field) const {
        return fields.at(static_cast<std::size_t>(entry)).at(static_cast<std::size_t>(field));
    }
};

struct ReminderTables {
    ReminderTable breaks{1, 2, {}};
    ReminderTable weekly{2, 4, {}};
    ReminderTable annual{3, 4, {}};
    ReminderTables();
};

// "TC1(215)": table prefix, "(", field digit, entry number, ")".
std::string ReminderKey(int table, int field, int entry);

// Default text and width (in characters) of a field, and the read buffer its key is read with.
std::string ReminderFieldDefault(int table, int field);
int ReminderFieldWidth(int table, int field);
// Bytes a field is read with: room for its width in full-width (two-byte) characters.
std::size_t ReminderFieldBuffer(int table, int field);

} // namespace lumika
