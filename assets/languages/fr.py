"""French: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Français"
VOICE = "fr-fr"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Bienvenue à Twirl Gala !",
    "Play!": "Jouer !",
    "More Fun": "Plus de jeux",
    "Loading...": "Chargement...",
    "Pick a house!": "Choisis une maison !",
    "Hi! Welcome to Twirl Gala!": "Coucou ! Bienvenue à Twirl Gala !",
    "Tap a house to play!": "Touche une maison pour jouer !",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Habits, spa, maquillage, photos, repas et danse !",
    "Watch a video to open the stage!": "Regarde une vidéo pour ouvrir la scène !",
    # Praise
    "Wow!": "Waouh !",
    "So pretty!": "Trop jolie !",
    "Beautiful!": "Magnifique !",
    "Gorgeous!": "Superbe !",
    "Lovely!": "Ravissante !",
    "Amazing!": "Génial !",
    "Perfect!": "Parfait !",
    "Stunning!": "Sublime !",
    "Cool!": "Super !",
    "Yay!": "Youpi !",
    "Awesome!": "Génial !",
    "I love it!": "J'adore !",
    "Congratulations!": "Bravo !",
    "Level Complete!": "Niveau réussi !",
    "You're a Star!": "Tu es une star !",
    # Dress-up
    "Fitting Room": "Cabine",
    "Done": "Fini",
    "Pick a dress and drag it onto me!": "Choisis une robe et glisse-la sur moi !",
    "Now add sparkles!": "Ajoute des paillettes !",
    "Let's dress up!": "On s'habille !",
    "Here you go!": "Tiens !",
    "Ta-da!": "Tadaa !",
    "How do I look?": "Je suis jolie ?",
    # Spa
    "Hair style": "Coiffure",
    "Welcome to the spa! Let's pamper her.": "Bienvenue au spa ! On la chouchoute.",
    "Now put on the mask!": "Maintenant, le masque !",
    "Ooh, that feels so fresh!": "Oh, c'est tout frais !",
    "Dry her face with the towel.": "Sèche son visage avec la serviette.",
    "Now dry her hair!": "Sèche ses cheveux !",
    # Make-up
    "L": "G",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "On me maquille ! Touche une boîte, puis choisis !",
    "Then take a photo!": "Puis prends une photo !",
    "Make-up time!": "On se maquille !",
    # Photo shoot
    "SNAP": "CLIC",
    "Pick a backdrop!": "Choisis un décor !",
    "Pick your best photo!": "Choisis ta plus belle photo !",
    "ISSUE 4": "NUMÉRO 4",
    "STYLE STAR!": "STAR DU STYLE !",
    "Photo shoot": "Séance photo",
    "special!": "spéciale !",
    "10 party looks": "10 looks de fête",
    "Sparkle tips": "Astuces paillettes",
    "NEW!": "NOUVEAU !",
    "HOT!": "TOP !",
    "WOW!": "WAOUH !",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "C'est la séance photo ! Choisis un décor et prends trois photos !",
    "Then make a magazine cover!": "Puis fais une couverture !",
    "Photo shoot time!": "C'est l'heure des photos !",
    "Strike a pose!": "Prends la pose !",
    "Lovely! One more!": "Superbe ! Encore une !",
    # Eating
    "Z": "Z",
    "Day 1": "Jour 1",
    "Day 2": "Jour 2",
    "Day 3": "Jour 3",
    "DAY": "JOUR",
    "Diet Plan": "Menu santé",
    "Chicken": "Poulet",
    "Sandwich": "Sandwich",
    "Orange juice": "Jus d'orange",
    "Apple": "Pomme",
    "Banana": "Banane",
    "Grapes": "Raisin",
    "Watermelon": "Pastèque",
    "Carrot": "Carotte",
    "Cupcake": "Cupcake",
    "Let's eat healthy!": "On mange sain !",
    "Day one diet plan!": "Le menu du jour un !",
    "Day two diet plan!": "Le menu du jour deux !",
    "Day three diet plan!": "Le menu du jour trois !",
    "Yummy!": "Miam !",
    "Delicious!": "Délicieux !",
    "So tasty!": "Trop bon !",
    "I feel great!": "Je suis en forme !",
    # Stage
    "Backdrop": "Décor",
    "Garland": "Guirlande",
    "Props": "Accessoires",
    "Done!": "Fini !",
    "Cheer": "Hourra",
    "Twirl": "Tourne",
    "Kick": "Coup de pied",
    "Disco": "Disco",
    "My Routine": "Ma danse",
    "Dance-off!": "Battle de danse !",
    "Both are stars!": "Vous êtes deux stars !",
    "Let's decorate the stage!": "On décore la scène !",
    "Then pick dance moves!": "Puis choisis les pas !",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Vie privée",
    "OK": "OK",
    "Privacy Policy": "Vie privée",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala ne demande aucune donnée personnelle, n'affiche aucune publicité et n'envoie rien nulle part. Il ne garde que ses réglages, ta progression et ta dernière photo, dans son propre dossier sur cet ordinateur (~/.local/share/twirlgala ; dans un navigateur, le stockage de la page). Une photo va dans ton dossier Images seulement quand tu touches enregistrer.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Bannière factice : aucune publicité n'est affichée ni téléchargée (--ads simulate)",
    "Rewarded video": "Vidéo récompense",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Ici, un téléphone passerait une courte vidéo. Rien n'est montré ni envoyé à personne. Quand la barre est pleine, touche Fini pour la récompense.",
    "Ask a grown-up": "Demande à un adulte",
    "This link leaves the game. To go on, tap the answer:":
        "Ce lien quitte le jeu. Pour continuer, touche la réponse :",
    "Cancel": "Annuler",
    "Full policy: www.mopsalt.com/privacy": "Tout lire : www.mopsalt.com/privacy",
    "More games soon!": "D'autres jeux bientôt !",
    "We will miss you!": "Tu vas nous manquer !",
    "Do you want to exit?": "Tu veux partir ?",
    "Yes": "Oui",
    "No": "Non",
    "My Twirl Gala look!": "Mon look Twirl Gala !",
    # --- Added with the desktop's notification of a saved photo (not yet reviewed) ---
    "Photo saved": "Photo enregistrée",
    "{file} is in {folder}": "{file} est dans {folder}",
    # --- Added with the message of a second copy of the game (not yet reviewed) ---
    "Twirl Gala is already open": "Twirl Gala est déjà ouvert",
    "The game is already playing in another window.": "Le jeu est déjà lancé dans une autre fenêtre.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Jeu d'habillage",
    "Care for two girls, dress them up and take their photos":
        "Prenez soin de deux filles, habillez-les et prenez-les en photo",
    "dress-up": "habillage",
    "makeup": "maquillage",
    "spa": "spa",
    "fashion": "mode",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un jeu tactile en six niveaux pour les jeunes enfants : deux filles choisissent leurs tenues, se détendent au spa, essaient du maquillage, posent pour une séance photo, suivent un menu de trois jours et dansent sur scène.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Conçu pour les petites mains : de grands boutons ronds, et les deux filles disent chaque consigne à voix haute. Avant qu'un lien ne quitte le jeu, un adulte répond à une question de table de multiplication.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Le jeu ne garde ses réglages et les photos qu'il enregistre que sur cet ordinateur. Il n'affiche aucune publicité et n'envoie rien nulle part.",
    "The two girls welcome you on the main menu":
        "Les deux filles vous accueillent dans le menu principal",
    "Pick a house on the map: six levels to play":
        "Choisissez une maison sur la carte : six niveaux à jouer",
    "Dress-up: drag a dress onto a girl": "Habillage : glissez une robe sur une fille",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Maquillage : rouge à lèvres, lentilles, cils et boucles d'oreilles",
    "The dance contest on a stage you decorate":
        "Le concours de danse sur une scène que vous décorez",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "La première version : six niveaux à jouer, des textes et des phrases parlées dans chaque langue du jeu, et des photos enregistrées dans le dossier Images.",
}
