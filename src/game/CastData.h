#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "runtime/core/XmlNode.h"

namespace game {

// The game's data tables, parsed once and read-only afterwards. Six tables come
// with the content (content/data/*.xml); two short records are part of the game.
// A field converts where it is read: record["at"].toInt(), .number() or .text();
// a record or field that is not there reads as 0 or "".
class CastData {
public:
    // A table: the `data` children of its root, addressed by position from 0.
    class Table {
    public:
        Table() = default;
        explicit Table(rt::XmlNode root) : root_(std::move(root)) {}
        rt::XmlNode data(std::size_t index) const { return root_.child("data", index); }
        std::size_t size() const { return root_.count("data"); }

    private:
        rt::XmlNode root_;
    };

    // A table file that is missing, not a file, not well-formed, short of
    // records or holding a value that is not a number where the game reads
    // one. The message names the file (and the record) and the problem; the
    // start-up reports it and stops.
    class TableError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The tables of the content directory, parsed on first use.
    static CastData& ins();

    // The tables of another directory holding the six files.
    explicit CastData(const std::string& dataDirectory);
    CastData(const CastData&) = delete;
    CastData& operator=(const CastData&) = delete;

    const Table gun;
    const Table blt;
    const Table enm;
    const Table eblt;
    const Table item;
    const Table boss;
    // Single records: the new game, and the shop prices with the attack step per level.
    const rt::XmlNode player;
    const rt::XmlNode other;
};

}  // namespace game
