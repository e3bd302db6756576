#pragma once
// The persistent store of named signed 32-bit integers (the player's progress).
//
// On disk it is DIR/prefs, a UTF-8 text file:
//
//   mewdrift-prefs 1             header: format name and version
//   STAGE 3                      one "KEY VALUE" line per key, sorted by key
//   Stage3Hinto0 1
//   end 2 04074780               entry count, FNV-1a 32 of every byte above, 8 hex digits
//
// Every line ends in '\n'. A key is a non-empty run of bytes without whitespace or
// control characters; a value is decimal, an optional '-' then digits, within 32 bits.
// Anything else (truncation, garbage, another version, duplicate keys, out-of-range
// values) makes the file unreadable: it is moved aside as prefs.corrupt-<unix time>,
// the error is logged, and the store starts empty. Keys nobody reads are kept.
//
// A save writes prefs.tmp, syncs it, renames it over prefs and syncs the folder, so a
// crash leaves the old or the new file. A prefs.tmp found at Open is an unfinished save
// and is discarded. A store in a folder that is thrown away after the run (SetDurable
// false) skips the syncs: the rename still keeps a killed process from leaving a mix.
// It saves into prefs.spare (the save before the last, overwritten in place) and swaps
// it with prefs in one rename, so a save makes and frees no file; Open removes a spare
// that this process did not write.
#include <map>
#include <string>

class Prefs {
public:
    // Replaces the in-memory store with DIR/prefs (creating DIR when missing).
    static void Open(const std::string& dir);
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    // Every key and its value (checks and tools).
    static std::map<std::string, int> All();
    // Reads a store file's text into `out`: "" when it is a good store, else why not.
    static std::string Decode(const std::string& text, std::map<std::string, int>& out);
    // Writes the whole store now. On failure the error is logged and the values stay.
    static void Save();
    // Writes only when there are unsaved writes (pause, quit, after a signal). Not
    // async-signal-safe: call it from the main loop once the signal has been noted.
    static void Flush();
    // Forgets everything without writing (tests; a killed process).
    static void Close();
    // A throwaway folder is emptied for another game: rather than remove the store file,
    // keeps it (or the spare already there) as the room the next store saves into, and
    // returns that path for the caller to leave in place; "" when there is none to keep.
    static std::string Vacate(const std::string& dir);
    // Whether saves sync to disk (default true); stays set across Open.
    static void SetDurable(bool on);
    static bool Dirty();
    static const std::string& Path();
};
