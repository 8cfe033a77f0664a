"""Polish: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The child is addressed with ty. Praise of the girl on screen is feminine (cudowna, idealna);
a cheer that is also heard for a hairstyle, a backdrop or a garland is an adverb or a noun
(ślicznie, pięknie, ale cudo), which fits every one of them. The texts for grown-ups (the
privacy text, the video stand-in, the grown-ups' question) ask politely with "proszę" and an
infinitive and otherwise speak impersonally, as Polish does for a reader whose name it does not
know (no Pan/Pani slash forms).

A one-letter word (a, i, o, w, z) is tied to the next by a no-break space (\u00a0) in the
bubbles and the grown-ups' texts, so that it never ends a line; the voice reads it as a space.
"""
NAME = "Polski"
VOICE = "pl"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Witaj w Twirl Gala!",
    "Play!": "Graj!",
    "More Fun": "Więcej gier",
    "Loading...": "Ładowanie…",
    "Pick a house!": "Wybierz domek!",
    "Hi! Welcome to Twirl Gala!": "Cześć! Witaj w\u00a0Twirl\u00a0Gala!",
    "Tap a house to play!": "Dotknij domku i\u00a0graj!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Stroje, spa, makijaż, zdjęcia, jedzenie i\u00a0pokaz tańca!",
    "Watch a video to open the stage!": "Obejrzyj filmik, a\u00a0otworzysz scenę!",
    # Praise
    "Wow!": "Łał!",
    "So pretty!": "Ślicznie!",
    "Beautiful!": "Pięknie!",
    "Gorgeous!": "Cudowna!",
    "Lovely!": "Urocza!",
    "Amazing!": "Niesamowita!",
    "Perfect!": "Idealna!",
    "Stunning!": "Bajeczna!",
    "Cool!": "Super!",
    "Yay!": "Hura!",
    "Awesome!": "Ekstra!",
    "I love it!": "Ale cudo!",
    "Congratulations!": "Brawo!",
    "Level Complete!": "Poziom ukończony!",
    "You're a Star!": "Jesteś gwiazdą!",
    # Dress-up
    "Fitting Room": "Przymierzalnia",
    "Done": "Gotowe",
    "Pick a dress and drag it onto me!": "Wybierz sukienkę i\u00a0przeciągnij na\u00a0mnie!",
    "Now add sparkles!": "Teraz biżuteria i\u00a0buty!",
    "Let's dress up!": "Przymierzamy!",
    "Here you go!": "Proszę!",
    "Ta-da!": "Ta-dam!",
    "How do I look?": "Jak wyglądam?",
    # Spa
    "Hair style": "Fryzura",
    "Welcome to the spa! Let's pamper her.": "Witaj w spa! Zadbajmy o nią.",
    "Now put on the mask!": "Teraz nałóż jej maseczkę!",
    "Ooh, that feels so fresh!": "Och, jak przyjemnie chłodzi!",
    "Dry her face with the towel.": "Wytrzyj jej buzię ręcznikiem.",
    "Now dry her hair!": "Teraz wysusz jej włosy!",
    # Make-up
    "L": "L",
    "R": "P",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Zrób mi makijaż!\nDotknij kółka i\u00a0wybierz, co\u00a0chcesz!",
    "Then take a photo!": "Potem zrób zdjęcie!",
    "Make-up time!": "Czas na makijaż!",
    # Photo shoot
    "SNAP": "PSTRYK",
    "Pick a backdrop!": "Wybierz tło!",
    "Pick your best photo!": "Wybierz najładniejsze zdjęcie!",
    "ISSUE 4": "NUMER 4",
    "STYLE STAR!": "GWIAZDA STYLU!",
    # The cover's two big lines read as one: "Wielka sesja zdjęciowa!"
    "Photo shoot": "Wielka sesja",
    "special!": "zdjęciowa!",
    "10 party looks": "10 strojów na bal",
    "Sparkle tips": "Rady, jak błyszczeć",
    "NEW!": "NOWE!",
    "HOT!": "HIT!",
    "WOW!": "ŁAŁ!",
    "VIP": "VIP",
    "STAR": "GWIAZDA",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Witaj na sesji zdjęciowej! Wybierz tło i\u00a0zrób trzy\u00a0zdjęcia!",
    "Then make a magazine cover!": "Potem zrób okładkę czasopisma!",
    "Photo shoot time!": "Czas na zdjęcia!",
    "Strike a pose!": "Już pozuję!",
    "Lovely! One more!": "Pięknie! Jeszcze jedno!",
    # Eating
    "Z": "Z",
    "Day 1": "Dzień 1",
    "Day 2": "Dzień 2",
    "Day 3": "Dzień 3",
    "DAY": "DZIEŃ",
    "Diet Plan": "Jadłospis",
    "Chicken": "Kurczak",
    "Sandwich": "Kanapka",
    "Orange juice": "Sok",
    "Apple": "Jabłko",
    "Banana": "Banan",
    "Grapes": "Winogrona",
    "Watermelon": "Arbuz",
    "Carrot": "Marchewka",
    "Cupcake": "Babeczka",
    "Let's eat healthy!": "Jemy zdrowo!",
    "Day one diet plan!": "Jadłospis na pierwszy dzień!",
    "Day two diet plan!": "Jadłospis na drugi dzień!",
    "Day three diet plan!": "Jadłospis na trzeci dzień!",
    "Yummy!": "Mniam!",
    "Delicious!": "Pyszne!",
    "So tasty!": "Ale smaczne!",
    "I feel great!": "Ale mi dobrze!",
    # Stage
    "Backdrop": "Tło",
    "Garland": "Girlanda",
    "Props": "Ozdoby",
    "Done!": "Gotowe!",
    "Cheer": "Hura",
    "Twirl": "Obrót",
    "Kick": "Wymach",
    "Disco": "Disco",
    "My Routine": "Mój taniec",
    "Dance-off!": "Konkurs tańca!",
    "Both are stars!": "Obie jesteście gwiazdami!",
    "Let's decorate the stage!": "Udekorujmy scenę!",
    "Then pick dance moves!": "Potem ułóż swój\u00a0taniec!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Prywatność",
    "OK": "OK",
    "Privacy Policy": "Polityka prywatności",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala nie prosi o\u00a0żadne dane osobowe, nie wyświetla reklam i\u00a0niczego nigdzie nie wysyła. Przechowuje tylko ustawienia, postępy w\u00a0grze i\u00a0ostatnie zdjęcie we własnym folderze na tym komputerze (~/.local/share/twirlgala; w\u00a0przeglądarce – w\u00a0pamięci strony). Zdjęcie trafia do folderu „Obrazy” tylko po dotknięciu przycisku zapisu.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Baner zastępczy: żadna reklama nie jest tu wyświetlana ani pobierana (--ads simulate)",
    "Rewarded video": "Filmik z nagrodą",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Ten ekran zastępuje krótki filmik, który pokazałby tu telefon. Nie wyświetla niczego z\u00a0zewnątrz i\u00a0niczego nie wysyła. Gdy pasek się zapełni, proszę dotknąć „Gotowe”, aby odebrać nagrodę.",
    "Ask a grown-up": "Zawołaj dorosłego",
    "Full policy: www.mopsalt.com/privacy": "Pełny tekst: www.mopsalt.com/privacy",
    "More games soon!": "Wkrótce więcej gier!",
    "We will miss you!": "Będziemy tęsknić!",
    "Do you want to exit?": "Chcesz wyjść?",
    "Yes": "Tak",
    "No": "Nie",
    "My Twirl Gala look!": "Mój styl z Twirl Gala!",
    "Photo saved": "Zapisano zdjęcie",
    "{file} is in {folder}": "Plik {file} jest w\u00a0folderze {folder}",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Dla dorosłych: proszę wpisać wynik\ni\u00a0dotknąć ptaszka.",
    "Not quite. Here is another one.": "Niezupełnie. Oto następne pytanie.",
    "Grown-ups' corner": "Kącik dla dorosłych",
    "Music": "Muzyka",
    "Sound effects": "Efekty dźwiękowe",
    "Speech": "Głosy",
    "Language": "Język",
    "The system's": "Jak w systemie",
    "Store links and More Fun": "Linki do sklepu i\u00a0„Więcej\u00a0gier”",
    "Shown": "Widoczne",
    "Hidden": "Ukryte",
    "Play without video breaks": "Gra bez filmików",
    "On": "Włączone",
    "Off": "Wyłączone",
    "Full screen at start": "Pełny ekran\nprzy starcie",
    "Keep the picture's shape": "Zachowanie\nproporcji obrazu",
    "Exit lock": "Blokada wyjścia",
    "Break reminder": "Przypomnienie o\u00a0przerwie",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Zacznij od nowa",
    "Clear all progress? Your settings stay.": "Usunąć wszystkie postępy w\u00a0grze?\nUstawienia pozostaną bez zmian.",
    "Time for a break!": "Czas na przerwę!",
    "Let's rest our eyes and stretch. See you soon!":
        "Dajmy odpocząć oczom i\u00a0przeciągnijmy się.\nDo zobaczenia!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Gra Twirl Gala jest już otwarta",
    "The game is already playing in another window.": "Gra działa już w\u00a0innym oknie.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Gra w\u00a0ubieranki",
    "Care for two girls, dress them up and take their photos":
        "Ubieranki, spa i\u00a0sesja zdjęciowa z\u00a0dwiema bohaterkami",
    "dress-up": "ubieranki",
    "makeup": "makijaż",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Gra dla małych dzieci, obsługiwana dotykiem. W\u00a0sześciu poziomach dwie dziewczynki wybierają stroje, odpoczywają w\u00a0spa, próbują makijażu, pozują do sesji zdjęciowej, jedzą zdrowe posiłki z\u00a0trzydniowego jadłospisu i\u00a0tańczą na scenie.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Stworzona dla małych rączek: duże okrągłe przyciski, a\u00a0obie dziewczynki mówią na głos każde polecenie. Zanim otworzy się link prowadzący poza grę, dorosły musi odpowiedzieć na pytanie z\u00a0tabliczki mnożenia.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Gra przechowuje ustawienia i\u00a0zapisane zdjęcia tylko na tym komputerze. Nie wyświetla reklam i\u00a0niczego nigdzie nie wysyła.",
    "The two girls welcome you on the main menu": "Dwie dziewczynki witają dziecko w\u00a0menu głównym",
    "Pick a house on the map: six levels to play": "Wybór domku na mapie: sześć poziomów do zagrania",
    "Dress-up: drag a dress onto a girl": "Przymierzalnia: przeciąganie sukienki na dziewczynkę",
    "Make-up: lipstick, lenses, lashes and earrings": "Makijaż: szminka, soczewki, rzęsy i\u00a0kolczyki",
    "The dance contest on a stage you decorate": "Konkurs tańca na scenie udekorowanej przez dziecko",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Pierwsze wydanie: sześć poziomów do zagrania, napisy i\u00a0głosy we wszystkich językach gry oraz zapisywanie zdjęć w\u00a0folderze „Obrazy”.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Ładowanie…",
    "Getting ready…": "Zaraz zaczynamy…",
    "Just a moment…": "Chwileczkę…",
    "The game could not be loaded. Please check the connection and reload.":
        "Nie udało się załadować gry. Proszę sprawdzić połączenie z\u00a0internetem i\u00a0odświeżyć stronę.",
    "The game could not be loaded. Please reload the page.":
        "Nie udało się załadować gry. Proszę odświeżyć stronę.",
    "Something went wrong. Please reload the page.": "Coś poszło nie tak. Proszę odświeżyć stronę.",
    "Please turn your device": "Proszę obrócić urządzenie",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "W\u00a0Twirl\u00a0Gala gra się poziomo. Wystarczy obrócić urządzenie i\u00a0zabawa trwa dalej!",
    "This browser cannot play Twirl Gala": "Ta przeglądarka nie uruchomi gry Twirl\u00a0Gala",
    "It cannot run WebAssembly, which the game is made of.":
        "Nie obsługuje technologii WebAssembly, na której działa gra.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Nie może wyświetlić gry za pomocą technologii WebGL (być może ta technologia jest wyłączona albo sterownik grafiki jest zablokowany).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Proszę otworzyć grę w\u00a0aktualnej wersji przeglądarki Chrome, Firefox, Safari lub Edge.",
    "Full screen": "Pełny ekran",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Ta przeglądarka nie zapisuje tu postępów w\u00a0grze (może to okno prywatne?), więc po zamknięciu strony nie zostaną one zachowane.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Brakuje miejsca na zapisanie postępów w\u00a0grze. Proszę zwolnić trochę miejsca na tym urządzeniu, a\u00a0gra znów zacznie je zapisywać.",
    "Progress could not be saved just now. The game keeps trying.":
        "Na razie nie udało się zapisać postępów w\u00a0grze. Gra będzie próbować dalej.",
    "Saved progress could not be read, so the game started afresh.":
        "Nie udało się odczytać zapisanych postępów w\u00a0grze, więc gra zaczęła się od nowa.",
    "Twirl Gala is open somewhere else": "Gra Twirl\u00a0Gala jest otwarta gdzie indziej",
    "The game is already playing in another tab or window.":
        "Gra działa już w\u00a0innej karcie lub w\u00a0innym oknie.",
    "The game is now playing in another tab or window.":
        "Gra działa teraz w\u00a0innej karcie lub w\u00a0innym oknie.",
    "Play here": "Graj tutaj",
}
