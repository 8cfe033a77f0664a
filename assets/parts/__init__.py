"""Pieces of the groups (groups/) that are not groups themselves: the drawings and tables one
group (or a few) builds from. Shared helpers of every group are in kit/."""
