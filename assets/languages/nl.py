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
    "Welcome to Twirl Gala!": "Welkom bij Twirl Gala!",
    "Play!": "Spelen!",
    "More Fun": "Meer spellen",
    "Loading...": "Laden...",
    "Pick a house!": "Kies een huisje!",
    "Hi! Welcome to Twirl Gala!": "Hoi! Welkom bij Twirl Gala!",
    "Tap a house to play!": "Tik op een huisje om te spelen!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Verkleden, spa, make-up, foto's, eten en een dansshow!",
    "Watch a video to open the stage!": "Kijk een filmpje en open het podium!",
    # Praise
    "Wow!": "Wauw!",
    "So pretty!": "Wat mooi!",
    "Beautiful!": "Prachtig!",
    "Gorgeous!": "Schitterend!",
    "Lovely!": "Snoezig!",
    "Amazing!": "Geweldig!",
    "Perfect!": "Perfect!",
    "Stunning!": "Beeldschoon!",
    "Cool!": "Gaaf!",
    "Yay!": "Joepie!",
    "Awesome!": "Super!",
    "I love it!": "Ik ben er gek op!",
    "Congratulations!": "Goed gedaan!",
    "Level Complete!": "Level gehaald!",
    "You're a Star!": "Jij bent een ster!",
    # Dress-up
    "Fitting Room": "Paskamer",
    "Done": "Klaar",
    "Pick a dress and drag it onto me!": "Kies een jurk en sleep hem naar mij!",
    "Now add sparkles!": "Nu nog wat glitters!",
    "Let's dress up!": "Aankleden maar!",
    "Here you go!": "Alsjeblieft!",
    "Ta-da!": "Tadaa!",
    "How do I look?": "Hoe zie ik eruit?",
    # Spa
    "Hair style": "Kapsel",
    "Welcome to the spa! Let's pamper her.": "Welkom in de spa! We gaan haar verwennen.",
    "Now put on the mask!": "Nu het masker op!",
    "Ooh, that feels so fresh!": "Oeh, lekker fris!",
    "Dry her face with the towel.": "Droog haar gezicht met de handdoek.",
    "Now dry her hair!": "Droog nu haar haren!",
    # Make-up
    "L": "L",
    "R": "R",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Tijd voor mijn make-up! Tik op een doosje en kies een look!",
    "Then take a photo!": "Maak daarna een foto!",
    "Make-up time!": "Make-uptijd!",
    # Photo shoot
    "SNAP": "KLIK",
    "Pick a backdrop!": "Kies een achtergrond!",
    "Pick your best photo!": "Kies je mooiste foto!",
    "ISSUE 4": "NUMMER 4",
    "STYLE STAR!": "STIJLSTER!",
    "Photo shoot": "Fotoshoot",
    "special!": "special!",
    "10 party looks": "10 feestlooks",
    "Sparkle tips": "Glittertips",
    "NEW!": "NIEUW!",
    "HOT!": "TOP!",
    "WOW!": "WAUW!",
    "VIP": "VIP",
    "STAR": "STER",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Welkom bij de fotoshoot! Kies een achtergrond en maak drie foto's!",
    "Then make a magazine cover!": "Maak dan een cover voor een tijdschrift!",
    "Photo shoot time!": "Tijd voor foto's!",
    "Strike a pose!": "Poseren maar!",
    "Lovely! One more!": "Snoezig! Nog eentje!",
    # Eating
    "Z": "Z",
    "Day 1": "Dag 1",
    "Day 2": "Dag 2",
    "Day 3": "Dag 3",
    "DAY": "DAG",
    "Diet Plan": "Eetplan",
    "Chicken": "Kip",
    "Sandwich": "Sandwich",
    "Orange juice": "Sinaasappelsap",
    "Apple": "Appel",
    "Banana": "Banaan",
    "Grapes": "Druiven",
    "Watermelon": "Watermeloen",
    "Carrot": "Wortel",
    "Cupcake": "Cupcake",
    "Let's eat healthy!": "We gaan gezond eten!",
    "Day one diet plan!": "Het eetplan van dag één!",
    "Day two diet plan!": "Het eetplan van dag twee!",
    "Day three diet plan!": "Het eetplan van dag drie!",
    "Yummy!": "Jammie!",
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
    "Kick": "Schoppen",
    "Disco": "Disco",
    "My Routine": "Mijn dans",
    "Dance-off!": "Dansduel!",
    "Both are stars!": "Jullie zijn allebei sterren!",
    "Let's decorate the stage!": "We versieren het podium!",
    "Then pick dance moves!": "Kies dan de danspasjes!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacy",
    "OK": "OK",
    "Privacy Policy": "Privacy",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala vraagt geen persoonlijke gegevens, toont geen reclame en stuurt nergens iets heen. Het bewaart alleen de instellingen, de voortgang en de laatste foto, in een eigen map op deze computer (~/.local/share/twirlgala; in een browser de opslag van de pagina). Een foto komt alleen in uw map Afbeeldingen als u op opslaan tikt.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Voorbeeldbanner: er wordt geen reclame getoond of opgehaald (--ads simulate)",
    "Rewarded video": "Filmpje met beloning",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Hier zou een telefoon een kort filmpje laten zien. Er wordt niets getoond en niets naar iemand verstuurd. Als de balk vol is, tikt u op Klaar voor de beloning.",
    "Ask a grown-up": "Vraag het aan een volwassene",
    "This link leaves the game. To go on, tap the answer:":
        "Deze link gaat uit het spel. Om verder te gaan, tikt u op het antwoord:",
    "Cancel": "Annuleren",
    "Full policy: www.mopsalt.com/privacy": "Alles lezen: www.mopsalt.com/privacy",
    "More games soon!": "Binnenkort meer spellen!",
    "We will miss you!": "We gaan je missen!",
    "Do you want to exit?": "Wil je stoppen?",
    "Yes": "Ja",
    "No": "Nee",
    "My Twirl Gala look!": "Mijn Twirl Gala-look!",
    "Photo saved": "Foto bewaard",
    "{file} is in {folder}": "{file} staat in {folder}",
}
