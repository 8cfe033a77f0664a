"""Dutch: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The child is addressed with je; the texts for grown-ups (the privacy text, the video stand-in,
the grown-ups' question) use u.
"""
NAME = "Nederlands"
VOICE = "nl"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Welkom!",  # said over the title, which shows the name
    "Play!": "Spelen!",
    "More Fun": "Meer spellen",
    "Loading...": "Laden…",
    "Pick a house!": "Kies een huisje!",
    "Hi! Welcome to Twirl Gala!": "Hallo! Welkom bij Twirl Gala!",
    "Tap a house to play!": "Tik op een huisje\nom te spelen!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Aankleden, de spa,\nopmaken, foto’s,\neten en dansen\nop het podium!",
    "Watch a video to open the stage!": "Kijk een filmpje,\ndan gaat het\npodium open!",
    # Praise
    "Wow!": "Wauw!",
    "So pretty!": "Wat mooi!",
    "Beautiful!": "Prachtig!",
    "Gorgeous!": "Schitterend!",
    "Lovely!": "Schattig!",
    "Amazing!": "Geweldig!",
    "Perfect!": "Fantastisch!",
    "Stunning!": "Beeldschoon!",
    "Cool!": "Tof!",
    "Yay!": "Joepie!",
    "Awesome!": "Super!",
    "I love it!": "Ik ben er gek op!",
    "Congratulations!": "Goed gedaan!",
    "Level Complete!": "Level gehaald!",
    "You're a Star!": "Jij bent een ster!",
    # Dress-up
    "Fitting Room": "Paskamer",
    "Done": "Klaar",
    "Pick a dress and drag it onto me!": "Kies een jurk en sleep die naar mij!",
    "Now add sparkles!": "Nu nog sieraden en schoenen!",
    "Let's dress up!": "Aankleden maar!",
    "Here you go!": "Alsjeblieft!",
    "Ta-da!": "Ta-daa!",
    "How do I look?": "Hoe zie ik eruit?",
    # Spa
    "Hair style": "Kapsel",
    "Welcome to the spa! Let's pamper her.": "Welkom in de spa! We gaan haar verwennen.",
    "Now put on the mask!": "Smeer nu het masker op!",
    "Ooh, that feels so fresh!": "Oeh, lekker fris!",
    "Dry her face with the towel.": "Droog haar gezicht af.",
    "Now dry her hair!": "Droog nu haar haren!",
    # Make-up
    "L": "L",
    "R": "R",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Maak jij me mooi?\nTik op een knopje\nen kies wat je wilt!",
    "Then take a photo!": "Maak daarna een foto!",
    "Make-up time!": "Opmaken maar!",
    # Photo shoot
    "SNAP": "KLIK",
    "Pick a backdrop!": "Kies een achtergrond!",
    "Pick your best photo!": "Kies je mooiste foto!",
    "ISSUE 4": "NUMMER 4",
    "STYLE STAR!": "STIJLSTER!",
    "Photo shoot": "Grote",
    "special!": "fotoshoot!",
    "10 party looks": "10 feestlooks",
    "Sparkle tips": "Glittertips",
    "NEW!": "NIEUW!",
    "HOT!": "TOP!",
    "WOW!": "WAUW!",
    "VIP": "VIP",
    "STAR": "STER",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Welkom in de fotostudio! Kies een achtergrond en maak drie foto’s!",
    "Then make a magazine cover!": "Maak daarna de voorkant van een tijdschrift!",
    "Photo shoot time!": "Tijd voor foto’s!",
    "Strike a pose!": "Poseren maar!",
    "Lovely! One more!": "Mooi! Nog eentje!",
    # Eating
    "Z": "Z",
    "Day 1": "Dag 1",
    "Day 2": "Dag 2",
    "Day 3": "Dag 3",
    "DAY": "DAG",
    "Diet Plan": "Gezond menu",
    "Chicken": "Kip",
    "Sandwich": "Boterham",
    "Orange juice": "Sinaasappelsap",
    "Apple": "Appel",
    "Banana": "Banaan",
    "Grapes": "Druiven",
    "Watermelon": "Watermeloen",
    "Carrot": "Wortel",
    "Cupcake": "Cupcake",
    "Let's eat healthy!": "We gaan gezond eten!",
    "Day one diet plan!": "Het gezonde menu voor dag één!",
    "Day two diet plan!": "Het gezonde menu voor dag twee!",
    "Day three diet plan!": "Het gezonde menu voor dag drie!",
    "Yummy!": "Njam njam!",
    "Delicious!": "Heerlijk!",
    "So tasty!": "Wat lekker!",
    "I feel great!": "Ik voel me top!",
    # Stage
    "Backdrop": "Achtergrond",
    "Garland": "Slinger",
    "Props": "Versiering",
    "Done!": "Klaar!",
    "Cheer": "Juichen",
    "Twirl": "Draaien",
    "Kick": "Beenzwaai",
    "Disco": "Disco",
    "My Routine": "Mijn dans",
    "Dance-off!": "Danswedstrijd!",
    "Both are stars!": "Allebei een ster!",
    "Let's decorate the stage!": "We gaan het podium versieren!",
    "Then pick dance moves!": "Kies daarna je danspasjes!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacy",
    "OK": "OK",
    "Privacy Policy": "Privacybeleid",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala vraagt geen persoonsgegevens, toont geen reclame en verstuurt niets. Het spel bewaart alleen de instellingen, de voortgang en de laatste foto, in een eigen map op deze computer (~/.local/share/twirlgala; in een browser: de eigen opslag van de pagina). Een foto komt alleen in uw map Afbeeldingen als u op de opslagknop tikt.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Voorbeeldbanner: hier wordt geen reclame getoond of opgehaald (--ads simulate)",
    "Rewarded video": "Filmpje met beloning",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Dit scherm vervangt het korte filmpje dat een telefoon hier zou afspelen. Het toont niets van buitenaf en verstuurt niets. Als de balk vol is, tikt u op ‘Klaar’ voor de beloning.",
    "Ask a grown-up": "Vraag het aan een volwassene",
    "Full policy: www.mopsalt.com/privacy": "Volledige tekst: www.mopsalt.com/privacy",
    "More games soon!": "Binnenkort meer spellen!",
    "We will miss you!": "We gaan je missen!",
    "Do you want to exit?": "Wil je stoppen?",
    "Yes": "Ja",
    "No": "Nee",
    "My Twirl Gala look!": "Mijn Twirl Gala-look!",
    "Photo saved": "Foto opgeslagen",
    "{file} is in {folder}": "{file} staat in {folder}",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Voor volwassenen: typ het antwoord en tik dan op het vinkje.",
    "Not quite. Here is another one.": "Net niet. Hier is een nieuwe vraag.",
    "Grown-ups' corner": "Hoek voor volwassenen",
    "Music": "Muziek",
    "Sound effects": "Geluidseffecten",
    "Speech": "Stemmen",
    "Language": "Taal",
    "The system's": "Systeemtaal",
    "Store links and More Fun": "Winkellinks en\n‘Meer spellen’",
    "Shown": "Zichtbaar",
    "Hidden": "Verborgen",
    "Play without video breaks": "Spelen zonder filmpjes",
    "On": "Aan",
    "Off": "Uit",
    "Full screen at start": "Starten op\nvolledig scherm",
    "Keep the picture's shape": "Beeldverhouding behouden",
    "Exit lock": "Kinderslot\nbij het afsluiten",
    "Break reminder": "Pauzeherinnering",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Opnieuw beginnen",
    "Clear all progress? Your settings stay.": "Alle voortgang wissen?\nUw instellingen blijven bewaard.",
    "Time for a break!": "Tijd voor een pauze!",
    "Let's rest our eyes and stretch. See you soon!": "Laat je ogen even rusten\nen rek je goed uit. Tot zo!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Twirl Gala is al geopend",
    "The game is already playing in another window.": "Het spel draait al in een ander venster.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Aankleedspel",
    "Care for two girls, dress them up and take their photos":
        "Twee meisjes verwennen, aankleden en op de foto zetten",
    "dress-up": "aankleden",
    "makeup": "make-up",
    "spa": "spa",
    "fashion": "mode",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Een spel in zes levels voor jonge kinderen, te spelen met tikken en slepen: twee meisjes kiezen hun kleren, ontspannen in de spa, proberen make-up uit, poseren tijdens een fotoshoot, eten drie dagen lang een gezond menu en dansen op een podium.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Gemaakt voor kleine handen: grote ronde knoppen, en de twee meisjes zeggen elke opdracht hardop. Een link naar buiten het spel opent pas nadat een volwassene een vermenigvuldiging heeft uitgerekend.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Het spel bewaart zijn instellingen en de opgeslagen foto’s alleen op deze computer. Het toont geen reclame en verstuurt niets.",
    "The two girls welcome you on the main menu": "De twee meisjes heten u welkom in het hoofdmenu",
    "Pick a house on the map: six levels to play": "Kies een huisje op de kaart: zes levels om te spelen",
    "Dress-up: drag a dress onto a girl": "Aankleden: sleep een jurk naar een meisje",
    "Make-up: lipstick, lenses, lashes and earrings": "Make-up: lippenstift, gekleurde lenzen, wimpers en oorbellen",
    "The dance contest on a stage you decorate": "De danswedstrijd op een zelf versierd podium",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "De eerste versie: zes levels om te spelen, teksten en gesproken zinnen in elke taal van het spel, en foto’s die in de map Afbeeldingen worden opgeslagen.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Laden…",
    "Getting ready…": "Alles wordt klaargezet…",
    "Just a moment…": "Een ogenblik…",
    "The game could not be loaded. Please check the connection and reload.":
        "Het spel kon niet worden geladen. Controleer de internetverbinding en laad de pagina opnieuw.",
    "The game could not be loaded. Please reload the page.":
        "Het spel kon niet worden geladen. Laad de pagina opnieuw.",
    "Something went wrong. Please reload the page.": "Er ging iets mis. Laad de pagina opnieuw.",
    "Please turn your device": "Draai uw apparaat",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala speelt u met het scherm in de breedte. Draai het apparaat een kwartslag en de show gaat door!",
    "This browser cannot play Twirl Gala": "Twirl Gala werkt niet in deze browser",
    "It cannot run WebAssembly, which the game is made of.":
        "De browser kan geen WebAssembly uitvoeren, de techniek waarmee het spel is gemaakt.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "De browser kan niet tekenen met WebGL (misschien staat dat uit, of is het grafische stuurprogramma geblokkeerd).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Probeer een recente versie van Chrome, Firefox, Safari of Edge.",
    "Full screen": "Volledig scherm",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Deze browser slaat de voortgang hier niet op (een privévenster?). Als u de pagina verlaat, gaat die verloren.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Er is geen ruimte meer om de voortgang op te slaan. Maak wat ruimte vrij op dit apparaat, dan slaat het spel die weer op.",
    "Progress could not be saved just now. The game keeps trying.":
        "De voortgang kon zojuist niet worden opgeslagen. Het spel blijft het proberen.",
    "Saved progress could not be read, so the game started afresh.":
        "De opgeslagen voortgang kon niet worden gelezen, dus het spel is opnieuw begonnen.",
    "Twirl Gala is open somewhere else": "Twirl Gala is ergens anders geopend",
    "The game is already playing in another tab or window.":
        "Het spel draait al in een ander tabblad of venster.",
    "The game is now playing in another tab or window.": "Het spel draait nu in een ander tabblad of venster.",
    "Play here": "Hier spelen",
}
