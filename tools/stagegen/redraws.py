"""Layouts drawn again after play-testing.

A layout that plays far off its block on the bot's human model (tools/playtest.py) may be drawn again from a
fresh seed; its count of redraws is kept here so regeneration stays reproducible. Raise a count to replace a
layout; never lower one.
"""

REDRAWS = {
    "ST_1_1_02": 1,
    "ST_1_1_12": 1,
    "ST_1_2_11": 1,
    "ST_2_0_07": 1,
    "ST_2_0_12": 1,
    "ST_2_1_10": 1,
    "ST_3_1_09": 1,
    "ST_4_0_02": 1,
    "ST_4_0_04": 1,
    "ST_4_0_08": 1,
    "ST_4_0_12": 1,
    "ST_4_2_02": 1,
    "ST_4_2_06": 1,
    "ST_5_0_02": 1,
    "ST_5_0_08": 1,
    "ST_5_0_12": 1,
    "ST_5_2_11": 1,
    "ST_6_0_01": 1,
    "ST_6_0_09": 1,
    "ST_6_0_10": 1,
    "ST_6_0_11": 1,
    "ST_6_0_12": 1,
    "ST_6_1_02": 1,
    "ST_6_1_03": 1,
    "ST_6_1_07": 1,
    "ST_6_1_10": 1,
    "ST_6_2_01": 2,
    "ST_6_2_06": 2,
    "ST_6_2_07": 1,
    "ST_6_2_12": 1,
}
