#pragma once
// The on/off options and the three reminder tables, read live by every window.

#include <array>
#include <string>

namespace lumika {

// TS1 … TS14 (section "pach") and SET_1 … SET_5 (section "SETDATA"), each 0 or 1. SET_5 is
// Lumika's own: start at login, as last chosen in the settings dialog.
struct Settings {
    std::array<int, 15> ts{}; // index 1..14; TS5, TS6 and TS13 are not used
    static constexpr int SetCount = 5;
    std::array<int, SetCount + 1> set{}; // index 1..5

    // The options stored in the file, with their defaults for a fresh installation.
    static constexpr std::array<int, 11> StoredTs = {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 14};

    Settings();
    bool on(int tsNumber) const { return ts.at(static_cast<std::size_t>(tsNumber)) != 0; }
    bool setOn(int setNumber) const { return set.at(static_cast<std::size_t>(setNumber)) != 0; }
};

int DefaultTs(int number);
int DefaultSet(int number);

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
