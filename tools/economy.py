#!/usr/bin/env python3
"""Economy figures of the shipped balance tables.

Reads content/balance/ and content/progression/ (and the stage layouts, for
enemies per stage) and prints what a player earns per run and per day, how
many runs an ability level costs, how many days an item level takes, what
gems buy and how fast the rank pass climbs. Income per run comes from the
bot: pass the output of `quorvel autoplay` with --autoplay, or the figures
with --gold-per-run and --stages-per-run.

    build/<dir>/quorvel autoplay --chapter 1 --runs 5 > /tmp/runs.json
    python3 tools/economy.py --autoplay /tmp/runs.json

Assumptions about a daily player are options (runs a day, advertisement
chests a day, result-page advertisements watched); the defaults describe a
player who plays a short session every day.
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


def enemies_per_stage(chapter):
    """Average enemy count of the chapter's normal stages (each enemy is one kill)."""
    ch = load("chapters", f"CH_{chapter}.asset")
    counts = []
    for block in ch["StageBlocks"]:
        for name in block["Stages"]:
            path = os.path.join(ROOT, "content", "stages", name + ".asset")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    counts.append(len(json.load(f).get("ListEnemySetups", [])))
    return statistics.mean(counts) if counts else 0.0


def read_autoplay(path):
    runs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("{") and '"gold"' in line:
                runs.append(json.loads(line))
    if not runs:
        sys.exit(f"{path}: no run summaries (expected lines of quorvel autoplay output)")
    return runs


def grade_items():
    items = load("balance", "items.json")["ItemData"]
    by_grade = {}
    for it in items:
        by_grade.setdefault(it["Grade"], []).append(it["Item"])
    return items, by_grade


def chest_rates():
    return {c["ChestType"]: {g["Grade"]: g["Rate"] for g in c["Rate"]} for c in load("balance", "randombox.json")["RandomBoxData"]}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--autoplay", help="output of quorvel autoplay (one JSON summary per run)")
    ap.add_argument("--gold-per-run", type=float, default=410.0, help="gold a run pays before the gold-gain ability")
    ap.add_argument("--stages-per-run", type=float, default=7.0, help="stages cleared in a run")
    ap.add_argument("--gems-per-run", type=float, default=0.0, help="bonus-game gems a run pays")
    ap.add_argument("--chapter", type=int, default=1)
    ap.add_argument("--runs-per-day", type=int, default=6)
    ap.add_argument("--ad-chests-per-day", type=int, default=2)
    ap.add_argument("--spend-gems", action="store_true", help="spend saved gems on ten gem chests")
    ap.add_argument("--result-ads-per-day", type=int, default=2, help="result pages whose ad is watched (triple gold)")
    args = ap.parse_args()

    if args.autoplay:
        runs = read_autoplay(args.autoplay)
        args.gold_per_run = statistics.mean(r["gold"] for r in runs)
        args.stages_per_run = statistics.mean(r["stages_cleared"] for r in runs)
        args.gems_per_run = statistics.mean(r["gems"] for r in runs)
        print(f"bot: {len(runs)} runs of chapter {runs[0]['chapter']}: "
              f"{args.gold_per_run:.0f} gold, {args.stages_per_run:.1f} stages, {args.gems_per_run:.1f} gems per run "
              f"(scores {', '.join(str(r['score']) for r in runs)})")

    score = load("balance", "score.json")
    abilities = load("balance", "abilities.json")["AbilityData"]
    items, by_grade = grade_items()
    rates = chest_rates()
    cut = rank_cutlines()
    orders = load("progression", "rankpassorders.json")
    rewards = {r["Index"]: r for r in load("progression", "rankpassrewards.json")}
    quests = load("progression", "quests.json")["Data"]
    library = load("library", "library.json")

    # --- income ---------------------------------------------------------------------------
    per_stage = enemies_per_stage(args.chapter)
    rank_per_run = args.stages_per_run * per_stage * score["EnemyKill"]
    extra_ads = 2 * args.gold_per_run * min(args.result_ads_per_day, args.runs_per_day)
    run_gold_day = args.gold_per_run * args.runs_per_day + extra_ads
    quest_gold, quest_gems = 1300, 130  # first and second quest rewards
    gold_day = run_gold_day + quest_gold
    gems_day = quest_gems + args.gems_per_run * args.runs_per_day * (1 + 2 * min(args.result_ads_per_day, 1))
    print("\n## Income")
    print(f"enemies per stage (chapter {args.chapter}): {per_stage:.2f}; rank score per run: {rank_per_run:.0f}")
    print(f"a day of {args.runs_per_day} runs, {args.result_ads_per_day} result ads, the three quests: "
          f"{gold_day:.0f} gold ({run_gold_day:.0f} from runs, {quest_gold} from the quest), {gems_day:.0f} gems")
    print(f"gold per run averaged over the day: {gold_day / args.runs_per_day:.0f}")

    # --- abilities ------------------------------------------------------------------------
    print("\n## Abilities: runs (gold) or days (gems) per level")
    for a in abilities:
        sheet = json.loads(a["UpgradeSheetData"])
        prices = [r["Price"] for r in sheet["ListRows"]]
        if sheet["Currency"] == "Gold":
            per = gold_day / args.runs_per_day
            first, mid, last = prices[0] / per, prices[len(prices) // 2] / per, prices[-1] / per
            print(f"{a['Ability']:10} gold {prices[0]}..{prices[-1]} over {len(prices)} levels, total {sum(prices)}: "
                  f"level 1 {first:.1f} runs, level {len(prices) // 2 + 1} {mid:.1f} runs, "
                  f"level {len(prices)} {last:.1f} runs; all levels {sum(prices) / gold_day:.0f} days")
        else:
            print(f"{a['Ability']:10} gems {prices} total {sum(prices)}: "
                  f"{sum(prices) / gems_day:.1f} days of gem income for every level")

    # --- a daily player, day by day ------------------------------------------------------
    # Expected values: chest items arrive as fractions of copies per grade. Each day the player
    # levels every item whose copies and gold allow (the cheapest first), then spends the rest of
    # the gold on the cheapest ability level, and gems on hyper-shot levels.
    sheet = json.loads(items[0]["UpgradeSheetData"])["ListRows"]
    print("\n## Items")
    print("level-up gold, levels 2 to 10: " + ", ".join(str(r["GoldPrice"]) for r in sheet))
    for grade, names in by_grade.items():
        rows = json.loads(next(it for it in items if it["Grade"] == grade)["UpgradeSheetData"])["ListRows"]
        print(f"{grade:8} copies, levels 2 to 10: " + ", ".join(str(r["CountPrice"]) for r in rows)
              + f" (total {sum(r['CountPrice'] for r in rows)})")
    print("items per grade: " + ", ".join(f"{g} {len(n)}" for g, n in by_grade.items()))
    chests_day = {"DAILY": 1, "AD": args.ad_chests_per_day, "GEM": 1}  # GEM: the quest all-clear
    box_row = {"GoldBox": "GOLD", "GemBox": "GEM", "DailyBox": "DAILY"}

    def add_chests(copies, chest, count):
        for grade, rate in rates[chest].items():
            for name in by_grade.get(grade, []):
                copies[name] += count * rate / len(by_grade[grade])

    gold_sheets = {a["Ability"]: json.loads(a["UpgradeSheetData"]) for a in abilities}
    ability_level = {a["Ability"]: a["StartLevel"] for a in abilities}
    ability_max = {a["Ability"]: a["MaxLevel"] for a in abilities}
    gold_gain = next(a for a in abilities if a["Ability"] == "GOLDGAIN")

    def ability_price(name):
        rows = {r["TargetLevel"]: r["Price"] for r in gold_sheets[name]["ListRows"]}
        return rows.get(ability_level[name] + 1)

    copies = {it["Item"]: 0.0 for it in items}
    sheets = {it["Item"]: json.loads(it["UpgradeSheetData"])["ListRows"] for it in items}
    item_level = {it["Item"]: it["StartLevel"] for it in items}
    for it in items[:1]:
        copies[it["Item"]] += 1  # the starting item of the tutorial reward
    gold, gems, rank_score, rank = 0.0, 0.0, 0.0, 0
    print("\n## A daily player")
    print(f"{args.runs_per_day} runs a day ({args.result_ads_per_day} with the result ad), "
          f"{args.ad_chests_per_day} ad chests, the daily chest, the three quests and the all-clear")
    print("day | gold in | gems in | rank | ability levels so far (runs per level that day) | item levels so far"
          " | chest items that day")
    ability_total, item_total, gold_sum, gems_sum = 0, 0, 0.0, 0.0
    for day in range(1, 31):
        rate = 0.0
        lvl = ability_level["GOLDGAIN"]
        if lvl > gold_gain["StartLevel"]:
            rate = (gold_gain["MaxValue"] if lvl >= gold_gain["MaxLevel"] else
                    gold_gain["StartValue"] + gold_gain["UpgradeValue"] * (lvl - gold_gain["StartLevel"])) / 100
        gold_in = run_gold_day * (1 + rate) + quest_gold
        gems_in = gems_day
        rank_in = rank_per_run * args.runs_per_day + (cut.get(rank + 1, cut[rank]) - cut[rank]) // 2
        rank_score += rank_in
        new_rank = rank_of(rank_score, cut)
        items_in = sum(chests_day.values())
        for chest, n in chests_day.items():
            add_chests(copies, chest, n)
        for o in orders:
            if rank < o["Rank"] <= new_rank:
                for idx in (o["Free"], o["Paid"]):
                    rw = rewards[idx]
                    if rw["Reward"] == "Gold":
                        gold_in += rw["Value"]
                    elif rw["Reward"] == "Gem":
                        gems_in += rw["Value"]
                    elif rw["Reward"] in box_row:
                        add_chests(copies, box_row[rw["Reward"]], rw["Value"])
                        items_in += rw["Value"]
        rank = new_rank
        gold += gold_in
        gems += gems_in
        item_ups = 0
        if args.spend_gems:
            while gems >= 1200:  # ten gem chests: one Unique item and nine drawn from GEM10
                gems -= 1200
                add_chests(copies, "GEM10", 9)
                for name in by_grade.get("Unique", []):
                    copies[name] += 1 / len(by_grade["Unique"])
                items_in += 10
        while True:
            best = None
            for it in items:
                rows = sheets[it["Item"]]
                row = next((r for r in rows if r["TargetLevel"] == item_level[it["Item"]] + 1), None)
                if row and copies[it["Item"]] >= row["CountPrice"] and gold >= row["GoldPrice"]:
                    if not best or row["GoldPrice"] < best[1]["GoldPrice"]:
                        best = (it["Item"], row)
            if not best:
                break
            copies[best[0]] -= best[1]["CountPrice"]
            gold -= best[1]["GoldPrice"]
            item_level[best[0]] += 1
            item_ups += 1
        ability_ups = 0
        while True:
            options = [(ability_price(n), n) for n in ability_level
                       if gold_sheets[n]["Currency"] == "Gold" and ability_level[n] < ability_max[n]
                       and ability_price(n)]
            if not options or min(options)[0] > gold:
                break
            price, name = min(options)
            gold -= price
            ability_level[name] += 1
            ability_ups += 1
        hyper = ability_price("HYPERSHOT") if ability_level["HYPERSHOT"] < ability_max["HYPERSHOT"] else None
        while hyper and gems >= hyper:
            gems -= hyper
            ability_level["HYPERSHOT"] += 1
            hyper = ability_price("HYPERSHOT") if ability_level["HYPERSHOT"] < ability_max["HYPERSHOT"] else None
        gold_sum += gold_in
        gems_sum += gems_in
        ability_total += ability_ups
        item_total += item_ups
        if day in (1, 2, 3, 5, 7, 10, 14, 21, 30):
            each = f"{args.runs_per_day / ability_ups:.1f}" if ability_ups else "-"
            print(f"{day:3} | {gold_in:7.0f} | {gems_in:7.0f} | {rank:4} | {ability_total:3} ({each}) | "
                  f"{item_total:3} | {items_in:3.0f}")
    print(f"30-day average: {gold_sum / 30:.0f} gold and {gems_sum / 30:.0f} gems a day, "
          f"{30 * args.runs_per_day / ability_total:.1f} runs per ability level, {item_total / 30:.1f} item levels a day")
    print("after 30 days: abilities " + ", ".join(f"{n} {l}" for n, l in ability_level.items())
          + f"; gold left {gold:.0f}, gems saved {gems:.0f}")
    print("item levels: " + ", ".join(f"{n} {l}" for n, l in item_level.items() if l > 1))

    # --- gems and rank --------------------------------------------------------------------
    print("\n## Gems")
    print(f"quest gems {gems_day:.0f} a day (rank-pass gems on top); gem chest 150 = {150 / gems_day:.1f} days, "
          f"ten chests 1200 = {1200 / gems_day:.1f} days, gold handful 200 gems = 2000 gold")

    print("\n## Rank pass")
    score_total, days_to = 0.0, {}
    for d in range(1, 2000):
        r = rank_of(score_total, cut)
        score_total += rank_per_run * args.runs_per_day + (cut.get(r + 1, cut[r]) - cut[r]) // 2
        for target in (5, 10, 25, 50, 100, 114):
            if target not in days_to and rank_of(score_total, cut) >= target:
                days_to[target] = d
    print(f"rank score a day: {rank_per_run * args.runs_per_day:.0f} from runs plus the third quest "
          f"(half the current rank's step)")
    print("days to reach rank " + ", ".join(f"{t}: {d}" for t, d in sorted(days_to.items())))
    last_rank = max(o["Rank"] for o in orders)
    tally = {}
    for o in orders:
        for idx in (o["Free"], o["Paid"]):
            rw = rewards[idx]
            tally[rw["Reward"]] = tally.get(rw["Reward"], 0) + (1 if rw["Reward"] == "Skin" else rw["Value"])
    print(f"the pass has {len(orders)} orders (ranks 1 to {last_rank}); all rewards: "
          + ", ".join(f"{k} {v}" for k, v in sorted(tally.items())))
    print("quest goals: " + ", ".join(f"{q['Quest']} {q['Required']}" for q in quests))
    print(f"advertisement chest cool-down: {library.get('AdWatchCoolTimeSeconds')} s")


if __name__ == "__main__":
    main()
