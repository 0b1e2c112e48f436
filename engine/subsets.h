// Naked and hidden pairs, triples and quads.
//
// Conventions of every search here: `masks` are read; `marks` (may be null) is
// cleared and then receives the codes of the cells involved; found candidates
// are removed from `target` (may be null: report only; the solvers pass the
// masks array itself). Result: cell+1 of the cell the technique names, 0 for none.
#pragma once

#include "engine/grid.h"
#include "engine/unit_table.h"

namespace engine {

int find_naked_pairs(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                     CandidateGrid* target);
// Solver form of the same search: removes from `masks`, returns 1 or 0.
int apply_naked_pairs(CandidateGrid& masks, const CandidateCounts& counts);
int find_naked_triples(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                       CandidateGrid* target);
int find_naked_quads(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                     CandidateGrid* target);

// The hidden subsets read the table of a hidden-single search on the same masks
// that found nothing; they report nothing unless table.valid == UNIT_TABLE_VALID.
int find_hidden_pairs(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                      MarkGrid* marks);
int find_hidden_triples(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                        MarkGrid* marks);
int find_hidden_quads(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                      MarkGrid* marks);

}  // namespace engine
