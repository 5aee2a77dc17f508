#!/usr/bin/env python3
"""Economy figures of the shipped balance tables.

Reads content/balance/ and content/progression/ and the measured income of a
run (tools/income.json, written by tools/income.py from the bot's
runs on the human model) and plays a daily player day by day: what it earns,
what it buys, and on which day it reaches each milestone (every fifth level
of each ability, each ball skin, the ranks of the rank pass and its end).

    tools/income.py --exe build/dev/quorvel        # re-measure the income
    python3 tools/economy.py                       # the figures of the tables

The daily player's habits are options (runs a day, advertisement chests,
result-page advertisements, the share of gold put aside for ball skins); the
defaults describe a player who plays six runs every day. --gold-per-run and
--rank-per-run replace the measured figures, to try a re-tuned playfield.
"""

import argparse
import json
import os
import re
import statistics
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def load(*parts):
    path = os.path.join(ROOT, "content", *parts)
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def rank_cutlines():
    # Member names are bare integers ({0:0,1:200,...}), so read the pairs directly.
    with open(os.path.join(ROOT, "content", "progression", "rankcutlines.json"), encoding="utf-8") as f:
        return {int(k): int(v) for k, v in re.findall(r"(\d+)\s*:\s*(\d+)", f.read())}


def rank_of(score, cut):
    rank = 0
    for r in sorted(cut):
        if cut[r] > score:
            break
        rank = r
    return rank


def read_income(path, chapters):
    """Mean gold, gems and rank score a run pays over the chapters asked for, from tools/income.py's table."""
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        sys.exit(f"{path}: cannot read the income table ({e}); run tools/income.py first")
    rows = [c for c in table.get("chapters", []) if c.get("chapter") in chapters and c.get("runs")]
    if not rows:
        sys.exit(f"{path}: no measured runs of chapters {chapters}")
    weight = sum(c["runs"] for c in rows)
    mean = lambda key: sum(c[key] * c["runs"] for c in rows) / weight
    return {"gold": mean("gold"), "gems": mean("gems"), "rank": mean("rank_score"), "runs": weight,
            "model": table.get("model", "?"), "rows": rows}


def grade_items():
    items = load("balance", "items.json")["ItemData"]
    by_grade = {}
    for it in items:
        by_grade.setdefault(it["Grade"], []).append(it["Item"])
    return items, by_grade


def chest_rates():
    return {c["ChestType"]: {g["Grade"]: g["Rate"] for g in c["Rate"]} for c in load("balance", "randombox.json")["RandomBoxData"]}


QUEST_GOLD, QUEST_GEMS = 1300, 130  # first and second quest rewards
TEN_CHEST_GEMS = 1200
HORIZON = 120


def ability_value(a, level):
    if level <= a["StartLevel"]:
        return 0.0
    if level >= a["MaxLevel"]:
        return a["MaxValue"]
    return a["StartValue"] + a["UpgradeValue"] * (level - a["StartLevel"])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--income", default=os.path.join(ROOT, "tools", "income.json"),
                    help="the income table of tools/income.py")
    ap.add_argument("--chapters", type=int, nargs="+", default=[1, 2, 3],
                    help="chapters whose measured runs the daily player's runs are like")
    ap.add_argument("--gold-per-run", type=float, help="gold a run pays, instead of the measured figure")
    ap.add_argument("--rank-per-run", type=float, help="rank score a run adds, instead of the measured figure")
    ap.add_argument("--runs-per-day", type=int, default=6)
    ap.add_argument("--ad-chests-per-day", type=int, default=2)
    ap.add_argument("--result-ads-per-day", type=int, default=2, help="result pages whose ad is watched (triple gold)")
    ap.add_argument("--skin-share", type=float, default=0.25, help="share of the day's gold put aside for ball skins")
    ap.add_argument("--days", type=int, default=HORIZON)
    args = ap.parse_args()

    income = read_income(args.income, args.chapters)
    gold_run = args.gold_per_run if args.gold_per_run is not None else income["gold"]
    rank_run = args.rank_per_run if args.rank_per_run is not None else income["rank"]
    gems_run = income["gems"]
    print(f"income: {income['runs']} runs of the bot ({income['model']} model) in chapters "
          f"{', '.join(str(c['chapter']) for c in income['rows'])}: {gold_run:.0f} gold, {gems_run:.1f} gems and "
          f"{rank_run:.0f} rank score a run")
    for c in income["rows"]:
        print(f"  chapter {c['chapter']}: {c['runs']} runs, {c['stages_cleared']} stages, {c['gold']:.0f} gold "
              f"({c['gold_min']}-{c['gold_max']}), {c['rank_score']:.0f} rank score, {c['kills']} kills")

    abilities = load("balance", "abilities.json")["AbilityData"]
    items, by_grade = grade_items()
    rates = chest_rates()
    cut = rank_cutlines()
    orders = load("progression", "rankpassorders.json")
    rewards = {r["Index"]: r for r in load("progression", "rankpassrewards.json")}
    quests = load("progression", "quests.json")["Data"]
    skins = load("progression", "ballskins.json")["BallSkins"]
    ball_names = [s["BallName"] for s in skins]

    ads = min(args.result_ads_per_day, args.runs_per_day)
    runs_gold = gold_run * (args.runs_per_day + 2 * ads)
    print(f"\n## A day: {args.runs_per_day} runs ({ads} with the result ad), {args.ad_chests_per_day} ad chests, "
          f"the daily chest, the three quests and the all-clear")
    print(f"gold {runs_gold:.0f} from runs + {QUEST_GOLD} from the first quest (before the gold-gain ability and the "
          f"rank pass); gems {QUEST_GEMS + gems_run * (args.runs_per_day + 2 * ads):.0f}; rank score "
          f"{rank_run * args.runs_per_day:.0f} from runs + half the current step from the third quest")

    sheets_ab = {a["Ability"]: json.loads(a["UpgradeSheetData"]) for a in abilities}
    level = {a["Ability"]: a["StartLevel"] for a in abilities}
    top = {a["Ability"]: a["MaxLevel"] for a in abilities}
    gold_gain = next(a for a in abilities if a["Ability"] == "GOLDGAIN")

    def price(name):
        rows = {r["TargetLevel"]: r["Price"] for r in sheets_ab[name]["ListRows"]}
        return rows.get(level[name] + 1) if level[name] < top[name] else None

    print("\n## Price sheets")
    for a in abilities:
        prices = [r["Price"] for r in sheets_ab[a["Ability"]]["ListRows"]]
        print(f"{a['Ability']:10} {sheets_ab[a['Ability']]['Currency']:4} {prices[0]}..{prices[-1]} over "
              f"{len(prices)} levels, {sum(prices)} in all")
    item_rows = json.loads(items[0]["UpgradeSheetData"])["ListRows"]
    print("item level gold, levels 2 to 10: " + ", ".join(str(r["GoldPrice"]) for r in item_rows)
          + f" ({sum(r['GoldPrice'] for r in item_rows)} an item)")
    print("ball skins: " + ", ".join(f"{s['BallName']} {s['Price']} {s['Payment'].lower()}" for s in skins
                                     if s["Payment"] in ("Gold", "Gem")))

    def add_chests(copies, chest, count):
        for grade, rate in rates[chest].items():
            for name in by_grade.get(grade, []):
                copies[name] += count * rate / len(by_grade[grade])

    box_row = {"GoldBox": "GOLD", "GemBox": "GEM", "DailyBox": "DAILY"}
    chests_day = {"DAILY": 1, "AD": args.ad_chests_per_day, "GEM": 1}  # GEM: the quest all-clear
    copies = {it["Item"]: 0.0 for it in items}
    item_sheet = {it["Item"]: json.loads(it["UpgradeSheetData"])["ListRows"] for it in items}
    item_level = {it["Item"]: it["StartLevel"] for it in items}
    gold_skins = sorted((s["Price"], s["BallName"]) for s in skins if s["Payment"] == "Gold")
    gem_skins = sorted((s["Price"], s["BallName"]) for s in skins if s["Payment"] == "Gem")
    owned = {s["BallName"] for s in skins if s["Payment"] == "Achievement" and s["BallName"] == "Basic"}

    milestones = {}  # name -> day

    def reach(name, day):
        milestones.setdefault(name, day)

    gold = gems = skin_fund = 0.0
    rank_score, rank = 0.0, 0
    last_rank = max(o["Rank"] for o in orders)
    pass_gold = pass_gems = 0.0
    daily = []
    for day in range(1, args.days + 1):
        rate = ability_value(gold_gain, level["GOLDGAIN"]) / 100
        gold_in = runs_gold * (1 + rate) + QUEST_GOLD
        gems_in = QUEST_GEMS + gems_run * (args.runs_per_day + 2 * ads)
        step = cut.get(rank + 1, cut[rank]) - cut[rank]
        rank_score += rank_run * args.runs_per_day + step // 2
        new_rank = rank_of(rank_score, cut)
        for chest, n in chests_day.items():
            add_chests(copies, chest, n)
        for o in orders:
            if rank < o["Rank"] <= new_rank:
                for idx in (o["Free"], o["Paid"]):
                    rw = rewards[idx]
                    if rw["Reward"] == "Gold":
                        gold_in += rw["Value"]
                        pass_gold += rw["Value"]
                    elif rw["Reward"] == "Gem":
                        gems_in += rw["Value"]
                        pass_gems += rw["Value"]
                    elif rw["Reward"] in box_row:
                        add_chests(copies, box_row[rw["Reward"]], rw["Value"])
                    elif rw["Reward"] == "Skin":
                        owned.add(ball_names[rw["Value"]])
                        reach(f"skin {ball_names[rw['Value']]} (rank pass)", day)
        for r in (10, 25, 50, 75, 100):
            if rank < r <= new_rank:
                reach(f"rank {r}", day)
        if rank < last_rank <= new_rank:
            reach("rank pass ended", day)
        rank = new_rank
        skin_fund += gold_in * args.skin_share
        gold += gold_in * (1 - args.skin_share)
        gems += gems_in

        # Gold: item levels the copies allow (cheapest first), then ability levels (cheapest first).
        while True:
            best = None
            for it in items:
                row = next((r for r in item_sheet[it["Item"]] if r["TargetLevel"] == item_level[it["Item"]] + 1), None)
                if row and copies[it["Item"]] >= row["CountPrice"] and gold >= row["GoldPrice"]:
                    if not best or row["GoldPrice"] < best[1]["GoldPrice"]:
                        best = (it["Item"], row)
            if not best:
                break
            copies[best[0]] -= best[1]["CountPrice"]
            gold -= best[1]["GoldPrice"]
            item_level[best[0]] += 1
            if item_level[best[0]] == 10:
                reach(f"item {best[0]} at level 10", day)
        while True:
            options = [(price(n), n) for n in level if sheets_ab[n]["Currency"] == "Gold" and price(n)]
            if not options or min(options)[0] > gold:
                break
            cost, name = min(options)
            gold -= cost
            level[name] += 1
            if level[name] % 5 == 0:
                reach(f"{name} level {level[name]}", day)
        if all(price(n) is None for n in level if sheets_ab[n]["Currency"] == "Gold"):
            reach("every gold ability at its top", day)
            skin_fund += gold  # nothing left to level: the rest goes to skins too
            gold = 0.0
        # Ball skins for gold from the money put aside, cheapest first.
        for cost, name in gold_skins:
            if name not in owned and skin_fund >= cost:
                skin_fund -= cost
                owned.add(name)
                reach(f"skin {name} ({cost} gold)", day)
        if all(n in owned for _, n in gold_skins):
            gold += skin_fund
            skin_fund = 0.0
        # Gems: hyper-shot levels, then gem skins (cheapest first), then ten gem chests.
        while price("HYPERSHOT") and gems >= price("HYPERSHOT"):
            gems -= price("HYPERSHOT")
            level["HYPERSHOT"] += 1
            reach(f"HYPERSHOT level {level['HYPERSHOT']}", day)
        for cost, name in gem_skins:
            if name not in owned and gems >= cost:
                gems -= cost
                owned.add(name)
                reach(f"skin {name} ({cost} gems)", day)
            elif name not in owned:
                break
        if all(n in owned for _, n in gem_skins):
            while gems >= TEN_CHEST_GEMS:
                gems -= TEN_CHEST_GEMS
                add_chests(copies, "GEM10", 9)
                for name in by_grade.get("Unique", []):
                    copies[name] += 1 / len(by_grade["Unique"])
        daily.append((day, gold_in, gems_in, rank, sum(level.values()), sum(item_level.values()) - len(items)))

    print("\n## A daily player, day by day")
    print("day | gold in | gems in | rank | ability levels | item levels")
    for day, g, m, r, a, i in daily:
        if day in (1, 2, 3, 5, 7, 10, 14, 21, 28, 35, 42, 56, 70, 84, 100, 120):
            print(f"{day:3} | {g:7.0f} | {m:7.0f} | {r:4} | {a:3} | {i:3}")
    print("\n## Milestones (day reached)")
    for name, day in sorted(milestones.items(), key=lambda kv: (kv[1], kv[0])):
        print(f"day {day:3}: {name}")
    missing = [n for _, n in gold_skins + gem_skins if n not in owned]
    open_goals = [f"{n} {level[n]}/{top[n]}" for n in level if level[n] < top[n]]
    print(f"\nafter {args.days} days: abilities "
          + ", ".join(f"{n} {l}" for n, l in level.items())
          + f"; gold {gold:.0f} (+{skin_fund:.0f} put aside), gems {gems:.0f}; rank {rank}")
    print("still to buy: " + (", ".join(open_goals + missing) or "nothing"))
    print("item levels: " + ", ".join(f"{n} {l}" for n, l in item_level.items()))
    print(f"rank pass paid {pass_gold:.0f} gold and {pass_gems:.0f} gems by then")
    print("quest goals: " + ", ".join(f"{q['Quest']} {q['Required']}" for q in quests))


if __name__ == "__main__":
    main()
