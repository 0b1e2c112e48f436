/*
 * Tests the undo list of board records, each tagged by its CURSEL so the kept order can be read
 * back. It covers trimming at a limit, dropping the redo tail on a new commit, merging into the
 * current record, and moving only onto stored records.
 */
#include "board/undo_list.h"

#include <gtest/gtest.h>

namespace {

using board::UndoList;
using board::UndoRecord;

UndoRecord record(int id) {
    UndoRecord r;
    r.CURSEL = id;
    return r;
}

// Positions run from 1 to size(), so the loop reads the records oldest first.
std::vector<int> ids(const UndoList& list) {
    std::vector<int> out;
    for (int p = 1; p <= list.size(); ++p) out.push_back(list.at(p).CURSEL);
    return out;
}

TEST(UndoList, AFullListKeepsItsNewestFourAndAppends) {
    UndoList list;
    for (int i = 1; i <= 10; ++i) list.commit(record(i), false, 10);
    // The list already holds ten records at limit 10, so this commit keeps the newest four, 7 to
    // 10, and appends 11, leaving five records with the newest current.
    list.commit(record(11), false, 10);
    EXPECT_EQ(ids(list), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(list.position(), 5);
    EXPECT_TRUE(list.can_undo());
    EXPECT_FALSE(list.can_redo());
}

// Trimming before the redo tail was dropped used to delete the current state.
TEST(UndoList, AChangeAfterUndosDropsTheRedoTailBeforeTrimming) {
    UndoList list;
    for (int i = 1; i <= 10; ++i) list.commit(record(i), false, 10);
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(list.move(-1));
    // Nine undos leave position 1, and the commit first drops records 2 to 10, so only two records
    // remain and nothing is trimmed.
    list.commit(record(11), false, 10);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 11}));
    EXPECT_EQ(list.position(), 2);
}

TEST(UndoList, MergeReplacesTheCurrentRecord) {
    UndoList list;
    list.commit(record(1), false, 10);
    list.commit(record(2), false, 10);
    list.commit(record(3), true, 10);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
}

TEST(UndoList, TinyLimitsNeverLoseTheNewestRecord) {
    for (const int limit : {1, 2, 5, 6}) {
        UndoList list;
        for (int i = 1; i <= 20; ++i) list.commit(record(i), false, limit);
        ASSERT_GE(list.size(), 1);
        EXPECT_LE(list.size(), limit) << limit;
        EXPECT_EQ(list.current().CURSEL, 20);
    }
}

TEST(UndoList, MovesOnlyWhereARecordLies) {
    UndoList list;
    EXPECT_FALSE(list.move(-1));
    list.commit(record(1), false, 10);
    list.commit(record(2), false, 10);
    EXPECT_FALSE(list.move(1));
    EXPECT_TRUE(list.move(-1));
    EXPECT_FALSE(list.move(-1));
    EXPECT_EQ(list.position(), 1);
    EXPECT_TRUE(list.move(1));
}

}  // namespace
