#!/usr/bin/env python3
"""The play-test's measured clear times and the time limits the generator sets from them."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "stagegen"))

import playtest  # noqa: E402
import stagegen  # noqa: E402


def tries(*ends):
    """Tries from (end, seconds) pairs."""
    return [{"end": end, "cleared": end == "cleared", "seconds_used": s} for end, s in ends]


class MeasuredClear(unittest.TestCase):
    def test_median_rule(self):
        cases = [
            ("all cleared", tries(("cleared", 4.0), ("cleared", 9.0), ("cleared", 5.0)), 5.0),
            ("even count takes the middle pair", tries(("cleared", 2.0), ("cleared", 4.0), ("cleared", 6.0),
                                                       ("cleared", 8.0)), 5.0),
            # A time-out is slower than any clear: it pulls the median up instead of vanishing.
            ("time-outs count as slow", tries(("cleared", 2.0), ("cleared", 3.0), ("cleared", 10.0),
                                              ("time_out", 20.0), ("time_out", 20.0)), 10.0),
            ("balls lost are left out", tries(("cleared", 2.0), ("cleared", 3.0), ("cleared", 4.0),
                                              ("game_over", 0.5), ("game_over", 0.6)), 3.0),
            ("half timed out: no pace to tell", tries(("cleared", 2.0), ("cleared", 3.0), ("cleared", 4.0),
                                                      ("time_out", 20.0), ("time_out", 20.0),
                                                      ("time_out", 20.0)), None),
            ("too few clears", tries(("cleared", 2.0), ("cleared", 3.0), ("game_over", 1.0)), None),
        ]
        for name, given, want in cases:
            with self.subTest(name):
                self.assertEqual(playtest.measured_clear(given), want)


class TimeLimit(unittest.TestCase):
    def setUp(self):
        self.saved = dict(stagegen.CLEAR_SECONDS)

    def tearDown(self):
        stagegen.CLEAR_SECONDS.clear()
        stagegen.CLEAR_SECONDS.update(self.saved)

    def test_measured_layout_gets_the_chapters_multiple_and_never_less_than_the_base(self):
        self.assertNotIn("ST_6_0_03", stagegen.REDRAWS)
        stagegen.CLEAR_SECONDS.clear()
        stagegen.CLEAR_SECONDS.update({"ST_6_0_03": 20.0, "ST_6_0_04": 3.0})
        base = stagegen.chapter_base(6)
        limit = base + stagegen.additional_seconds(6, [], 14.8, name="ST_6_0_03")
        self.assertEqual(limit, float(-(-20.0 * stagegen.LIMIT_OVER_CLEAR[6] // 1)))
        self.assertEqual(stagegen.additional_seconds(6, [], 14.8, name="ST_6_0_04"), 0.0)

    def test_redrawn_layout_does_not_take_the_old_layouts_time(self):
        name = next(iter(stagegen.REDRAWS))
        stagegen.CLEAR_SECONDS.clear()
        stagegen.CLEAR_SECONDS.update({name: 500.0})
        self.assertNotEqual(stagegen.timing_key(name), name)
        chapter = int(name.split("_")[1])
        self.assertEqual(stagegen.additional_seconds(chapter, [], 14.8, name=name),
                         stagegen.additional_seconds(chapter, [], 14.8))


if __name__ == "__main__":
    unittest.main()
