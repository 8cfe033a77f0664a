#!/usr/bin/env python3
"""The asset kit's text: each language's writing rules and the fitting of words into their boxes.

    text_rules.py SOURCE_DIR
"""
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1) + "/assets")

from kit import lang, paint as P  # noqa: E402

NNBSP = lang.NARROW_NO_BREAK_SPACE


def canvas(w=200, h=80):
    c = P.Canvas(w, h)
    return c, c.ctx


def ink_outside(c, inside):
    """Pixels of c more than half covered for which inside(x, y) is false."""
    data = c.surface.get_data()
    stride = c.surface.get_stride()
    return sum(1 for y in range(c.h) for x in range(c.w)
               if data[y * stride + x * 4 + 3] > 128 and not inside(x + 0.5, y + 0.5))


class WritingRules(unittest.TestCase):
    def tearDown(self):
        lang.use(lang.ENGLISH)

    def test_capitals_follow_the_language(self):
        for code, words, capitals in [
            ("tr", "istanbul ılık", "İSTANBUL ILIK"),
            ("az", "iki", "İKİ"),
            ("en", "istanbul", "ISTANBUL"),
            ("de", "straße", "STRASSE"),
            ("fr", "numéro 4 !", "NUMÉRO 4 !"),
            ("ru", "звезда", "ЗВЕЗДА"),
        ]:
            self.assertEqual(lang.upper(words, code), capitals, code)

    def test_french_sets_a_narrow_no_break_space_before_its_marks(self):
        for words, typeset in [
            ("Coucou ! Bienvenue !", "Coucou" + NNBSP + "! Bienvenue" + NNBSP + "!"),
            ("Tu veux partir ?", "Tu veux partir" + NNBSP + "?"),
            ("factice : aucune ; rien", "factice" + NNBSP + ": aucune" + NNBSP + "; rien"),
            ("Oui\u00a0!", "Oui" + NNBSP + "!"),
            ("« Images »", "«" + NNBSP + "Images" + NNBSP + "»"),
            ("Tout lire : www.mopsalt.com/privacy", "Tout lire" + NNBSP + ": www.mopsalt.com/privacy"),
            ("http://a.fr", "http://a.fr"),
        ]:
            self.assertEqual(lang.typeset(words, "fr"), typeset, words)
        self.assertEqual(lang.typeset("Hola !", "es"), "Hola !")

    def test_lines_break_only_at_plain_spaces_and_never_before_a_closing_mark(self):
        _, ctx = canvas()
        P.font(ctx, 20)
        texts = [lang.typeset("Coucou ! Bienvenue à Twirl Gala ! Tu veux jouer ?", "fr"),
                 "Фото попадает — в своей папке «Изображения», только когда ты нажимаешь.",
                 "Nein\u00a0danke , bitte ... ja !"]
        for text in texts:
            for width in range(40, 600, 7):
                lines = P.wrap(ctx, text, width)
                self.assertEqual(" ".join(lines), text, width)
                for line in lines:
                    self.assertNotIn(line[0], lang.CLOSING_MARKS + lang.NO_BREAK_SPACES, (width, lines))
                    self.assertNotIn(line[-1], lang.NO_BREAK_SPACES, (width, lines))

    def test_letters_the_display_face_lacks_are_drawn_in_the_reading_face(self):
        for code, english, words, face in [("ru", "No", "Нет", P.READING), ("fr", "No", "Non", P.DISPLAY),
                                           ("ru", "OK", "OK", P.DISPLAY)]:
            lang.use(code)
            self.assertEqual(P._face(P.DISPLAY, english, words), face, code)


class Fitting(unittest.TestCase):
    def tearDown(self):
        lang.use(lang.ENGLISH)

    def test_a_line_shrinks_until_its_ink_is_inside_its_box(self):
        for box, inside in [
            ((20, 10, 160, 60), lambda x, y: 20 <= x <= 180 and 10 <= y <= 70),
            (P.circle(100, 40, 39), lambda x, y: (x - 100) ** 2 + (y - 40) ** 2 <= 39.5 ** 2),
            ((20, 24, 160, 32), lambda x, y: 20 <= x <= 180 and 24 <= y <= 56),  # wide enough, too low
        ]:
            c, ctx = canvas()
            P.text(ctx, "Ouah!", 100, 52, 40, "#ffffff", outline="#000000", outline_w=4, shadow="#000000",
                   box=box)
            self.assertEqual(ink_outside(c, inside), 0, box)
            self.assertGreater(ink_outside(c, lambda x, y: False), 300, "the words were drawn")

    def test_a_block_stays_inside_its_height(self):
        c, ctx = canvas(300, 200)
        box = (20, 40, 260, 60)
        P.text_block(ctx, "Twirl Gala asks for no personal details and sends nothing anywhere at all.",
                     box, 24, "#000000")
        self.assertEqual(ink_outside(c, lambda x, y: 20 <= x <= 280 and 40 <= y <= 100), 0)

    def test_words_that_would_need_less_than_the_smallest_size_stop_the_build(self):
        _, ctx = canvas()
        with self.assertRaisesRegex(ValueError, "does not fit"):
            P.text(ctx, "Congratulations!", 100, 50, 30, "#000000", box=(80, 20, 40, 40))
        with self.assertRaisesRegex(ValueError, "does not fit"):
            P.text_block(ctx, "Twirl Gala asks for no personal details and sends nothing anywhere.",
                         (10, 10, 180, 30), 24, "#000000")

    def test_the_narrow_no_break_space_is_a_thin_gap(self):
        c, ctx = canvas()
        P.font(ctx, 40)
        plain, thin = P.text_width(ctx, "Oui !"), P.text_width(ctx, "Oui" + NNBSP + "!")
        self.assertLess(thin, plain)
        self.assertGreater(thin, P.text_width(ctx, "Oui!"))
        # The display face has no glyph for it: nothing may be drawn in its place.
        P.text(ctx, NNBSP, 100, 50, 40, "#000000", box=(0, 0, 200, 80))
        self.assertEqual(ink_outside(c, lambda x, y: False), 0)


if __name__ == "__main__":
    unittest.main()
