#!/usr/bin/env python3
"""Writes the sample embedded tables of data/ (work titles, title-to-file table, word nests,
reference list). The tables are invented for this project; they only keep the shapes of the
real ones: counts, order, irregular rows. Run from anywhere; writes into the repository's
data/ folder. The committed text files are the result; this script is how they were made."""
import os
import random
import re
import statistics

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
TEXTS = os.path.join(os.path.dirname(__file__), "texts")
R = random.Random(1846)


def cp(s):
    return s.encode("cp1251")


# ---------------------------------------------------------------- work titles

ADJ = [("Старый", "Старая"), ("Тихий", "Тихая"), ("Последний", "Последняя"),
       ("Зимний", "Зимняя"), ("Осенний", "Осенняя"), ("Дальний", "Дальняя"),
       ("Странный", "Странная"), ("Новый", "Новая"), ("Поздний", "Поздняя"),
       ("Чужой", "Чужая"), ("Лишний", "Лишняя"), ("Бедный", "Бедная"),
       ("Ночной", "Ночная"), ("Степной", "Степная"), ("Лесной", "Лесная"),
       ("Весёлый", "Весёлая"), ("Горький", "Горькая"), ("Пустой", "Пустая"),
       ("Верный", "Верная"), ("Сельский", "Сельская"), ("Губернский", "Губернская")]
NOUN_M = ["дом", "сад", "вечер", "путь", "гость", "сон", "берег", "колокол", "портрет",
          "случай", "разговор", "приезд", "отъезд", "мост", "овраг", "хутор", "флигель",
          "уезд", "чиновник", "лекарь", "музыкант", "сторож", "бал", "праздник", "жених",
          "учитель", "ямщик", "мельник", "пожар", "клад", "перстень", "альбом"]
NOUN_F = ["дорога", "усадьба", "свадьба", "метель", "переправа", "история", "ночь",
          "весна", "гроза", "пристань", "мельница", "тетрадь", "родня", "вдова", "почта",
          "ярмарка", "невеста", "шкатулка", "барышня", "роща", "станция", "повесть"]
PLACE = ["На переправе", "На хуторе", "На пристани", "В уезде", "В дороге", "У мельницы",
         "За рекой", "В губернии", "На станции", "В усадьбе", "У заставы", "На ярмарке",
         "В трактире", "На постоялом дворе", "Под горой", "У обрыва"]
PERSON_GEN = ["уездного лекаря", "отставного поручика", "сельского учителя", "старого актёра",
              "проезжего", "станционного писаря", "молодого помещика", "бедного студента",
              "старой девицы", "губернского секретаря"]
PERSON = ["тётушка", "барыня", "доктор", "сосед", "исправник", "дядюшка", "маменька", "кума"]
NAMES = ["Тарас", "Ерофей", "Фома", "Лукерья", "Аграфена", "Савелий", "Макар", "Пелагея",
         "Игнат", "Василиса", "Прохор", "Дарья", "Кузьма", "Фёкла", "Митрофан", "Устинья"]
GENRE = ["Рассказ", "Очерк", "Сцены", "Повесть", "Шутка в одном действии",
         "Комедия в двух действиях", "Этюд", "Быль", "Святочный рассказ"]


def title_part():
    k = R.randrange(14)
    if k == 0:
        a, n = R.choice(ADJ)[0], R.choice(NOUN_M)
    elif k == 1:
        a, n = R.choice(ADJ)[1], R.choice(NOUN_F)
    else:
        a = n = None
    if a:
        s = a + " " + n
    elif k == 2:
        s = R.choice(NOUN_M + NOUN_F).capitalize() + " и " + R.choice(NOUN_M + NOUN_F)
    elif k == 3:
        s = "Из записок " + R.choice(PERSON_GEN)
    elif k == 4:
        s = R.choice(PLACE)
    elif k == 5:
        s = "Что скажет " + R.choice(PERSON) + "?"
    elif k == 6:
        s = R.choice(NOUN_M + NOUN_F).capitalize() + "!"
    elif k == 7:
        s = R.choice(NAMES) + " - " + R.choice(["мельник", "ямщик", "сторож", "кузнец", "пастух"])
    elif k == 8:
        s = R.choice(NOUN_M + NOUN_F).capitalize() + " (" + R.choice(
            ["Отрывок", "Из старых тетрадей", "Посвящается N.", "Вместо предисловия"]) + ")"
    elif k == 9:
        s = R.choice(PLACE) + " в " + str(R.randrange(1825, 1881)) + " году"
    elif k == 10:
        s = R.choice(["Memento", "Post scriptum", "Vale", "Finis", "Alter ego"]) + ". " + \
            R.choice(GENRE)
    elif k == 11:
        s = "Мадемуазель д'" + R.choice(["Эрвиль", "Арсон", "Обиньи", "Лорье"])
    elif k == 12:
        s = R.choice(ADJ)[0] + " " + R.choice(NOUN_M) + ". " + R.choice(GENRE)
    else:
        s = R.choice(NAMES) + " и " + R.choice(NAMES)
    return s


def split_sizes(total, parts, min_one=0):
    """Random positive sizes summing to total; min_one of them are 1."""
    weights = [R.uniform(0.2, 1.8) for _ in range(parts)]
    ones = set(R.sample(range(parts), min_one))
    rest = total - len(ones)
    free = [i for i in range(parts) if i not in ones]
    wsum = sum(weights[i] for i in free)
    sizes = [1] * parts
    for i in free:
        sizes[i] = max(2, int(rest * weights[i] / wsum))
    diff = total - sum(sizes)
    i = 0
    while diff != 0:
        j = free[i % len(free)]
        if diff > 0:
            sizes[j] += 1
            diff -= 1
        elif sizes[j] > 2:
            sizes[j] -= 1
            diff += 1
        i += 1
    return sizes


def work_titles():
    # Bounds: fixed rows 1, 473, 474, 533, 534, 625; the rows between are random.
    fixed = {1: (2, 34), 473: (14103, 14103), 474: (14104, 14146),
             533: (16937, 16978), 534: (16979, 16981), 625: (32363, 32691)}
    bounds = {}
    for (r0, r1), (lo, hi) in [((2, 472), (35, 14102)), ((475, 532), (14147, 16936)),
                               ((535, 624), (16982, 32362))]:
        sizes = split_sizes(hi - lo + 1, r1 - r0 + 1, min_one=4 if r0 == 2 else 1)
        a = lo
        for i, size in enumerate(sizes):
            bounds[r0 + i] = (a, a + size - 1)
            a += size
    bounds.update(fixed)
    # Rows that carry sample texts need room for their sentences.
    for row in (28, 45, 184, 251, 307, 589):
        lo, hi = bounds[row]
        if hi - lo < 24:
            need = 24 - (hi - lo)
            nxt = row + 1
            nlo, nhi = bounds[nxt]
            assert nhi - nlo >= need, row
            bounds[row] = (lo, hi + need)
            bounds[nxt] = (nlo + need, nhi)

    # Works: one per row, except the two works spanning two rows.
    work_of_row, works = {}, []
    for row in range(1, 626):
        if row in (474, 534):
            work_of_row[row] = work_of_row[row - 1]
        else:
            work_of_row[row] = len(works)
            works.append(None)
    volume_sizes = split_sizes(len(works), 13)
    tags, w = [], 0
    for vol, count in enumerate(volume_sizes, start=1):
        page = R.randrange(5, 12)
        for _ in range(count):
            tags.append("<%d-%03d>" % (vol, page))
            page += R.randrange(1, 20)
            w += 1
    tags[0] = "<1-011>"
    seen, parts = set(), []
    for i in range(len(works)):
        while True:
            p = title_part()
            full = tags[i] + "  " + p
            if p.upper() not in seen and 12 <= len(cp(full)) <= 55:
                break
        seen.add(p.upper())
        parts.append(p)
    rows = []
    for row in range(1, 626):
        wi = work_of_row[row]
        sep = " " if row == 589 else "  "
        tail = " " if row in (28, 45, 184, 251) else ""
        rows.append((bounds[row][0], bounds[row][1], tags[wi] + sep + parts[wi] + tail, wi))
    return rows, parts


# ------------------------------------------------------------ title-to-file

BAD_NAME = set('?/\\:*"<>|')
LATIN = {"А": "A", "В": "B", "Е": "E", "К": "K", "М": "M", "Н": "H", "О": "O", "Р": "P",
         "С": "C", "Т": "T", "Х": "X"}


def exact_name(part):
    return part.upper()


def odd_name(part, k):
    up = part.upper()
    words = up.split()
    if k == 0:
        return re.sub(r"[!?.,'()]", "", up).strip()
    if k == 1:
        return re.sub(r"[!?.,'()]", "", up).replace("-", " ").replace("  ", " ").strip()
    if k == 2:
        return re.sub(r"[!?.,'()]", "", " ".join(words[:2])).strip()
    if k == 3:
        return re.sub(r"[!?.,'()]", "", up).strip() + " " + R.choice(
            ["ПОВЕСТЬ", "РАССКАЗ", "СЦЕНЫ ИЗ ЖИЗНИ", "ИЗ ЗАПИСОК"])
    if k == 4:
        return re.sub(r"[!?.,'()]", "", part).strip()
    if k == 5:
        s = re.sub(r"[!?.,'()]", "", up).strip()
        return "".join(LATIN.get(c, c) if i % 3 == 0 else c for i, c in enumerate(s))
    return re.sub(r"[!?.,'()]", "", up).replace("Е", "Ё", 1).strip()


def name_ok(name):
    return 3 <= len(cp(name)) <= 47 and not (BAD_NAME & set(name)) and name == name.strip() \
        and not name.endswith(".")


def work_text_files(rows, parts):
    titles_by_work = {}
    for lo, hi, title, wi in rows:
        titles_by_work.setdefault(wi, title)
    no_file_work = rows[306][3]
    effective = [wi for wi in sorted(titles_by_work) if wi != no_file_work]
    assert len(effective) == 622
    must_odd = [wi for wi in effective
                if not name_ok(exact_name(parts[wi])) or titles_by_work[wi].endswith(" ")]
    others = [wi for wi in effective if wi not in must_odd]
    odd = set(must_odd) | set(R.sample(others, 80 - len(must_odd)))
    names, used = {}, set()
    for wi in effective:
        if wi in odd:
            for attempt in range(50):
                n = odd_name(parts[wi], R.randrange(7))
                if name_ok(n) and n.upper() not in used and n != exact_name(parts[wi]):
                    break
            else:
                n = re.sub(r"[^А-ЯЁA-Z0-9 -]", "", parts[wi].upper()).strip() + " 2"
        else:
            n = exact_name(parts[wi])
        assert name_ok(n) and n.upper() not in used, n
        used.add(n.upper())
        names[wi] = n
    # Two works of one name: the second carries a "2".
    twin = R.choice([wi for wi in odd if wi not in must_odd])
    base = R.choice([wi for wi in effective if wi not in odd])
    used.discard(names[twin].upper())
    names[twin] = names[base] + "2"
    assert names[twin].upper() not in used
    used.add(names[twin].upper())

    order = effective[:]
    R.shuffle(order)
    table = [[titles_by_work[wi], names[wi]] for wi in order]
    # Four later rows repeat the title of an earlier row and name another file.
    for wi in R.sample(effective, 4):
        pos = next(i for i, (t, _) in enumerate(table) if t == titles_by_work[wi])
        n = re.sub(r"[^А-ЯЁA-Z0-9 ]", "", names[wi].upper()).split()[0] + " (ВАРИАНТ)"
        k = 1
        while n.upper() in used:
            k += 1
            n = n.split(" (")[0] + " (ВАРИАНТ %d)" % k
        used.add(n.upper())
        table.insert(R.randrange(pos + 1, len(table) + 1), [titles_by_work[wi], n])
    upper_ext = set(R.sample(range(len(table)), 3))
    out = []
    for i, (title, name) in enumerate(table):
        path = "ТЕКСТЫ\\" + name + (".TXT" if i in upper_ext else ".txt")
        assert 14 <= len(cp(path)) <= 58, path
        out.append((title, path))
    return out


# ------------------------------------------------------------------ word nests

CONS = "БВГДЖЗКЛМНПРСТФХЦЧШЩ"
VOW = "АОУИЕЯЮЭ"
HEAD_END = ["", "А", "О", "ИТЬ", "АТЬ", "ЬЕ", "КА", "НИК", "ОСТЬ", "ЕЦ"]
PRE = ["", "ПО", "ПЕРЕ", "ЗА", "НА", "ВЫ", "ОТ", "РАЗ", "ПРИ", "ДО", "ПОД", "НЕДО", "ПРО",
       "У", "С", "ВОЗ", "ОБ"]
SUF = ["А", "О", "ОК", "ИК", "ИЦА", "НИК", "НИЦА", "НЫЙ", "ОВЫЙ", "ИСТЫЙ", "ЕНЬКИЙ", "ИТЬ",
       "АТЬ", "ЕТЬ", "ИВАТЬ", "ЕНИЕ", "ОСТЬ", "ОВАТЫЙ", "ЁНОК", "ЁК", "ОВКА", "ИНА", "ИЩЕ",
       "УШКА", "ЕЦ", "ЧИК", "ЩИК", "ЯНОЙ", "ЕВОЙ", "НО", "СКИЙ", "ЛИВЫЙ", "ЬЕ"]
HYPH = ["МАТУШКА", "БАТЮШКА", "ТО", "ЛИБО", "НИБУДЬ", "ДЕЛО", "ТРАВА", "ГОРА", "ПТИЦА", "СЛОВО"]


def text_words():
    words = set()
    for name in sorted(os.listdir(TEXTS)):
        if name.startswith("fiction"):
            with open(os.path.join(TEXTS, name), encoding="utf-8") as f:
                for w in re.findall(r"[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*", f.read()):
                    if len(w) >= 4:
                        words.add(w.upper())
    return sorted(words)


def word_nests():
    n_nests = 1253
    # Sizes: 4 single-member nests, one of 115, 25 of 50 or more, median 7, 13,907 in all.
    sizes = sorted(max(2, min(49, round(7.4 * 2.718 ** R.gauss(0, 0.9)))) for _ in range(n_nests))
    sizes[:4] = [1, 1, 1, 1]
    sizes[-25:] = sorted([115] + [R.randrange(50, 90) for _ in range(24)])
    lo_i, hi_i = 4, n_nests - 26
    while sum(sizes) != 13907:
        i = R.randrange(lo_i, hi_i)
        if sum(sizes) < 13907 and sizes[i] < 49 and i > n_nests // 2:
            sizes[i] += 1
        elif sum(sizes) > 13907 and sizes[i] > 2 and i > n_nests * 3 // 4:
            sizes[i] -= 1
        sizes.sort()
        sizes[-25:] = sorted(sizes[-25:])

    # Heads: real words of the sample fiction texts first, grouped by their first five
    # letters, then invented stems.
    groups = {}
    for w in text_words():
        if "-" not in w and "Ё" not in w and len(w) <= 14:
            groups.setdefault(w[:5], []).append(w)
    stems, heads, text_members = set(), [], {}
    for key in sorted(groups):
        g = groups[key]
        if len(g) >= 2:
            head = min(g, key=len)
            heads.append(head)
            text_members[head] = [head] + [x for x in g if x != head]
    while len(heads) < n_nests - 23:
        stem = R.choice(CONS) + R.choice(VOW) + R.choice(CONS)
        if R.random() < 0.3:
            stem = R.choice("СТПКБГДВ") + R.choice("РЛ") + stem[1:]
        if stem in stems:
            continue
        stems.add(stem)
        head = stem + R.choice(HEAD_END)
        if head not in heads and 2 <= len(head) <= 14:
            heads.append(head)
    plain = heads[:]
    homonym_bases = R.sample([h for h in plain if h not in text_members], 23)
    for h in homonym_bases:
        plain.remove(h)
    heads = sorted(plain + [h + "1" for h in homonym_bases] + [h + "2" for h in homonym_bases],
                   key=cp)
    assert len(heads) == n_nests and len(set(heads)) == n_nests

    # Which nests do not begin with their head: 63 with the head's word carrying a digit,
    # 13 others (among them one homonym pair beginning with each other's numbered form).
    plain_heads = [i for i, h in enumerate(heads) if not h[-1].isdigit()]
    digit_nests = set(R.sample([i for i in plain_heads if heads[i] not in text_members], 63))
    pair = next(i for i, h in enumerate(heads) if h.endswith("1"))
    other_nests = {pair, pair + 1} | set(R.sample(
        [i for i in plain_heads if i not in digit_nests and heads[i] not in text_members], 11))

    size_of = sizes[:]
    R.shuffle(size_of)
    # The single-member nests must form filter texts of 12 characters or more.
    for i in range(n_nests):
        if size_of[i] == 1 and (i in digit_nests or i in other_nests or len(heads[i]) < 5
                                or heads[i] in text_members):
            j = next(j for j in range(n_nests) if size_of[j] > 1 and len(heads[j]) == 5
                     and j not in digit_nests and j not in other_nests
                     and heads[j] not in text_members)
            size_of[i], size_of[j] = size_of[j], size_of[i]
    for i in range(n_nests):
        if heads[i] in text_members:
            size_of[i] = max(size_of[i], len(text_members[heads[i]]))

    used = set()

    def fresh(stem):
        for _ in range(400):
            w = R.choice(PRE) + stem + R.choice(SUF)
            r = R.random()
            if r < 0.05:
                w += "-" + R.choice(HYPH)
                if R.random() < 0.08:
                    w += "-" + R.choice(HYPH)
            elif r < 0.072:
                w += R.choice("1112234")
            if w not in used and 2 <= len(w) <= 34:
                used.add(w)
                return w
        raise RuntimeError(stem)

    nests = []
    for i, head in enumerate(heads):
        word = head.rstrip("12")
        stem = word[:3] if len(word) > 3 else word
        if head in text_members:
            first = text_members[head]
        elif i in digit_nests:
            first = [word + "1", word + "2"]
        elif i == pair:
            first = [word + "2"]
        elif i == pair + 1:
            first = [word + "1"]
        elif i in other_nests:
            first = [word + "Ы"]
        else:
            first = [head]
        members = []
        for m in first:
            if m not in used:
                used.add(m)
                members.append(m)
        if not members:
            members.append(fresh(stem))
        while len(members) < size_of[i]:
            members.append(fresh(stem))
        nests.append(members)

    # A nest of 115 members whose filter text is 2,393 characters long.
    big = next(i for i in range(n_nests) if len(nests[i]) == 115)
    target = 2393 - (115 * 7 + 114 * 4)
    guard = 0
    while sum(map(len, nests[big])) != target:
        k = R.randrange(1, 115)
        diff = target - sum(map(len, nests[big]))
        w = fresh(nests[big][0][:3])
        if abs(target - (sum(map(len, nests[big])) - len(nests[big][k]) + len(w))) < abs(diff):
            used.discard(nests[big][k])
            nests[big][k] = w
        else:
            used.discard(w)
        guard += 1
        assert guard < 100000
    # One nest of a single 5-letter member gives the shortest filter text, 12 characters.
    single = [i for i in range(n_nests) if len(nests[i]) == 1]
    assert any(len(nests[i][0]) == 5 for i in single), [nests[i] for i in single]

    # 800 entries of members shared with other nests (ten heads among them), then 232
    # repeated entries in 136 nests, three of them repeating the head; entries stay 13,907.
    roomy = [i for i in range(n_nests) if len(nests[i]) >= 6 and i != big]
    shared_src = [m for i in R.sample(roomy, 400) for m in nests[i][1:3]]
    head_members = [heads[i] for i in range(n_nests) if nests[i][0] == heads[i]
                    and i not in digit_nests and len(nests[i]) > 1]
    shared_src = R.sample(head_members, 10) + shared_src[:781]
    plan = [(m, 2) for m in shared_src[:782]] + [(m, 3) for m in shared_src[782:791]]
    owner = {m: i for i in range(n_nests) for m in nests[i]}
    for m, copies in plan:
        targets = [i for i in R.sample(roomy, 6) if i != owner[m] and m not in nests[i]]
        for i in targets[:copies - 1]:
            k = R.randrange(1, len(nests[i]))
            used.discard(nests[i][k])
            nests[i][k] = m
    repeat_nests = R.sample([i for i in roomy if nests[i][0] == heads[i] and len(nests[i]) >= 12],
                            136)
    extras = [1] * 136
    for _ in range(232 - 136):
        extras[R.randrange(136)] += 1
    for n_i, (i, e) in enumerate(zip(repeat_nests, extras)):
        done = 0
        for attempt in range(200):
            if done == e:
                break
            src = nests[i][0] if n_i < 3 and done == 0 else R.choice(nests[i][1:])
            k = R.randrange(1, len(nests[i]))
            if nests[i].count(src) < 3 and nests[i].count(nests[i][k]) == 1 \
                    and owner.get(nests[i][k]) == i and nests[i][k] != src:
                used.discard(nests[i][k])
                nests[i][k] = src
                done += 1
        assert done == e, (i, e)
    # The text-word nests grew some nests: give the entries back from invented nests.
    spare = [i for i in roomy if i not in repeat_nests and len(nests[i]) < 40]
    while sum(map(len, nests)) > 13907:
        i = R.choice(spare)
        m = nests[i][-1]
        if len(nests[i]) > 6 and nests[i].count(m) == 1 and owner.get(m) == i:
            nests[i].pop()
            used.discard(m)
    # One member with a final part in parentheses.
    i = R.choice([i for i in roomy if i not in repeat_nests])
    nests[i][-1] = nests[i][-1].split("-")[0].rstrip("1234") + "(" + heads[i].rstrip("12") + ")"
    for members in nests:
        tail = members[1:]
        R.shuffle(tail)
        members[1:] = tail
    return heads, nests


# ------------------------------------------------------------ reference list

ABBREVIATIONS = [
    "авт. - авторское ", "бран. - бранное", "вульг. - вульгарное", "груб. - грубое",
    "заг. - заголовок", "имя собст. - имя собственное", "каламб. - каламбур",
    "обл. - областное", "обсцен. - обсценное ", "перен. - переносное",
    "посл. и погов. - пословица, поговорка", "прост. - просторечное ",
    "разг. - разговорное ", "устар. - устарелое ", "фраз. - фразеологизм",
    "церк. \u2013 церковное"]
CAPTIONS = ["Беллетристика и драма", "Письма", "Путевые очерки", "Статьи, рецензии, заметки",
            "Записные книжки, дневники"]
SECTIONS = [  # (first item, last item, headwords, blank items, homonym digits, reversed pairs)
    (35, 25085, 25049, [14309, 16483], 679, 15),
    (25089, 44168, 19075, [25476, 27785, 28973, 43481, 43893], 412, 1),
    (44172, 53023, 8850, [45405, 46219], 154, 0),
    (53027, 62042, 9014, [53819, 61314], 115, 0),
    (62046, 67035, 4990, [], 53, 0)]


def pseudo_word(rng):
    syll = rng.randrange(1, 5)
    w = ""
    for _ in range(syll):
        w += rng.choice(CONS + "  ").strip() + rng.choice(VOW + "ОАЕИ")
    if rng.random() < 0.6:
        w += rng.choice(CONS)
    return w


def reversed_count(words):
    return sum(1 for x, y in zip(words, words[1:]) if cp(x) > cp(y))


def reference_list(nest_members):
    items = ["УСЛОВНЫЕ СОКРАЩЕНИЯ", ""] + ABBREVIATIONS + [""] * 15
    pool = sorted(set(m for m in nest_members if "(" not in m and not m[-1].isdigit()), key=cp)
    for g, (first, last, count, blanks, digits, reversed_pairs) in enumerate(SECTIONS):
        items += [CAPTIONS[g], ""]
        assert len(items) == first
        words = set(R.sample(pool, min(len(pool), count // 2)))
        while len(words) < count - digits:
            w = pseudo_word(R)
            if len(w) >= 2:
                words.add(w)
        words = sorted(words, key=cp)  # a set's order changes from run to run
        numbered = R.sample(words, digits // 2 + 1)
        for w in numbered:
            for d in "1234"[:R.randrange(1, 4)]:
                if len(words) < count:
                    words.append(w + d)
        while len(words) < count:
            words.append(R.choice(words).rstrip("1234") + R.choice("1234"))
            words = list(dict.fromkeys(words))
        words = sorted(words, key=cp)
        odd = R.sample(range(count), 8)
        if g == 0:
            words[odd[0]] = words[odd[0]][:-1] + words[odd[0]][-1].lower()
            words[odd[1]] = words[odd[1]].rstrip("1234") + "(" + "СТАР." + ")"
            words[odd[2]] = "Д'" + words[odd[2]]
            words[odd[3]] = words[odd[3]] + " " + R.choice(pool)
            for k in (odd[4], odd[5]):  # two headwords stand twice
                words[k + 1] = words[k]
        elif g in (1, 3):
            words[odd[0]] = words[odd[0]][:-1] + words[odd[0]][-1].lower()
        elif g == 4:
            for k in odd[:2]:
                words[k] = words[k][:-1] + words[k][-1].lower()
            k = next(k for k in odd[2:] if "О" in words[k])
            words[k] = words[k].replace("О", "O", 1)
        # The odd items keep their place in byte order; only the reversed pairs break it.
        words.sort(key=cp)
        for k in R.sample(range(1, count - 2), count - 3):
            if reversed_count(words) == reversed_pairs:
                break
            if not (cp(words[k - 1]) <= cp(words[k + 1]) and cp(words[k]) < cp(words[k + 1])
                    and cp(words[k]) <= cp(words[k + 2])):
                continue
            words[k], words[k + 1] = words[k + 1], words[k]
        assert reversed_count(words) == reversed_pairs
        section = []
        it = iter(words)
        for pos in range(first, last + 1):
            section.append("" if pos in blanks else next(it))
        items += section
        items.append("")
    items.append("")
    assert len(items) == 67038, len(items)
    return items


# --------------------------------------------------------------------- output

def write(name, header, lines):
    with open(os.path.join(DATA, name), "w", encoding="utf-8", newline="\n") as f:
        for h in header:
            f.write("# " + h + "\n")
        for line in lines:
            f.write(line + "\n")


def main():
    rows, parts = work_titles()
    write("work_titles.tsv",
          ["Work titles by fiction address: first address, last address, title (tag, blanks,",
           "title; trailing blanks belong to the title). Tab-separated, UTF-8, ascending ranges."],
          ["%d\t%d\t%s" % (lo, hi, t) for lo, hi, t, _ in rows])
    files = work_text_files(rows, parts)
    write("work_text_files.tsv",
          ["Title-to-file table: title exactly as in work_titles.tsv, tab, path of the work's",
           "text file. The earliest row of a title wins."],
          ["%s\t%s" % (t, p) for t, p in files])
    heads, nests = word_nests()
    write("word_nests.tsv",
          ["Word-formation nests: head, then the member headwords, tab-separated. Heads in",
           "ascending order of their code page 1251 bytes."],
          ["\t".join([h] + m) for h, m in zip(heads, nests)])
    items = reference_list([m for ms in nests for m in ms])
    write("reference_list.txt",
          ["Items of the reference-lists window, one a line; an empty line is a blank item."],
          items)
    sizes = [len(m) for m in nests]
    print("nests", len(nests), "entries", sum(sizes),
          "distinct", len(set(m for ms in nests for m in ms)),
          "median", statistics.median(sizes), "quartiles", statistics.quantiles(sizes, n=4),
          ">=50", sum(s >= 50 for s in sizes), "singles", sizes.count(1))
    print("repeats", sum(len(m) - len(set(m)) for m in nests),
          "nests with repeats", sum(len(m) != len(set(m)) for m in nests),
          "hyphens", len({x for m in nests for x in m if "-" in x}),
          "digits", len({x for m in nests for x in m if x[-1].isdigit()}),
          "head first", sum(m[0] == h for h, m in zip(heads, nests)))
    flt = [sum(len(x) + 7 for x in m) + 4 * (len(m) - 1) for m in nests]
    print("filter lengths", min(flt), max(flt), sum(flt))


if __name__ == "__main__":
    main()
