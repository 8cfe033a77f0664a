"""Brazilian Portuguese: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Português (Brasil)"
VOICE = "pt-br"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Oi, bem-vinda!",
    "Play!": "Jogar!",
    "More Fun": "Mais jogos",
    "Loading...": "Carregando...",
    "Pick a house!": "Escolha uma casa!",
    "Hi! Welcome to Twirl Gala!": "Oi! Bem-vinda ao Twirl Gala!",
    "Tap a house to play!": "Toque numa casa para brincar!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Vestidos, spa, maquiagem, fotos, comida e um show de dança!",
    "Watch a video to open the stage!": "Veja um vídeo para abrir o palco!",
    # Praise
    "Wow!": "Uau!",
    "So pretty!": "Que linda!",
    "Beautiful!": "Ficou lindo!",
    "Gorgeous!": "Maravilhosa!",
    "Lovely!": "Que amor!",
    "Amazing!": "Incrível!",
    "Perfect!": "Perfeita!",
    "Stunning!": "Deslumbrante!",
    "Cool!": "Legal!",
    "Yay!": "Eba!",
    "Awesome!": "Demais!",
    "I love it!": "Amei!",
    "Congratulations!": "Parabéns!",
    "Level Complete!": "Fase completa!",
    "You're a Star!": "Você é uma estrela!",
    # Dress-up
    "Fitting Room": "Provador",
    "Done": "Pronto",
    "Pick a dress and drag it onto me!": "Escolha um vestido e arraste até mim!",
    "Now add sparkles!": "Agora, os acessórios!",
    "Let's dress up!": "Vamos nos arrumar!",
    "Here you go!": "Aqui está!",
    "Ta-da!": "Tcharã!",
    "How do I look?": "Fiquei bonita?",
    # Spa
    "Hair style": "Penteado",
    "Welcome to the spa! Let's pamper her.": "Bem-vinda ao spa! Vamos cuidar dela.",
    "Now put on the mask!": "Agora, passe a máscara!",
    "Ooh, that feels so fresh!": "Ah, que fresquinho!",
    "Dry her face with the towel.": "Seque o rosto dela com a toalha.",
    "Now dry her hair!": "Agora, seque o cabelo dela!",
    # Make-up
    "L": "E",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Quero me maquiar!\nEscolha uma caixa e um look!",
    "Then take a photo!": "Depois, tire uma foto!",
    "Make-up time!": "Hora da maquiagem!",
    # Photo shoot
    "SNAP": "CLIQUE",
    "Pick a backdrop!": "Escolha um fundo!",
    "Pick your best photo!": "Escolha sua melhor foto!",
    "ISSUE 4": "EDIÇÃO 4",
    "STYLE STAR!": "ESTRELA DA MODA!",
    "Photo shoot": "Ensaio de fotos",
    "special!": "especial!",
    "10 party looks": "10 looks de festa",
    "Sparkle tips": "Dicas de brilho",
    "NEW!": "NOVO!",
    "HOT!": "TOP!",
    "WOW!": "UAU!",
    "VIP": "VIP",
    "STAR": "ESTRELA",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Bem-vinda ao estúdio! Escolha um fundo e tire três fotos!",
    "Then make a magazine cover!": "Depois, faça a capa da revista!",
    "Photo shoot time!": "Hora das fotos!",
    "Strike a pose!": "Faça uma pose!",
    "Lovely! One more!": "Linda! Mais uma!",
    # Eating
    "Z": "Z",
    "Day 1": "Dia 1",
    "Day 2": "Dia 2",
    "Day 3": "Dia 3",
    "DAY": "DIA",
    "Diet Plan": "Cardápio",
    "Chicken": "Frango",
    "Sandwich": "Sanduíche",
    "Orange juice": "Suco de laranja",
    "Apple": "Maçã",
    "Banana": "Banana",
    "Grapes": "Uvas",
    "Watermelon": "Melancia",
    "Carrot": "Cenoura",
    "Cupcake": "Bolinho",
    "Let's eat healthy!": "Vamos comer coisas saudáveis!",
    "Day one diet plan!": "Cardápio do dia um!",
    "Day two diet plan!": "Cardápio do dia dois!",
    "Day three diet plan!": "Cardápio do dia três!",
    "Yummy!": "Que delícia!",
    "Delicious!": "Delicioso!",
    "So tasty!": "Que gostoso!",
    "I feel great!": "Estou ótima!",
    # Stage
    "Backdrop": "Fundo",
    "Garland": "Guirlanda",
    "Props": "Enfeites",
    "Done!": "Pronto!",
    "Cheer": "Viva",
    "Twirl": "Giro",
    "Kick": "Chutinho",
    "Disco": "Disco",
    "My Routine": "Minha dança",
    "Dance-off!": "Concurso de dança!",
    "Both are stars!": "As duas são estrelas!",
    "Let's decorate the stage!": "Vamos enfeitar o palco!",
    "Then pick dance moves!": "Depois, escolha os passos de dança!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacidade",
    "OK": "OK",
    "Privacy Policy": "Privacidade",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala não pede dados pessoais, não mostra anúncios e não envia nada a lugar nenhum. Guarda apenas as configurações, o progresso e a última foto, em uma pasta própria neste computador (~/.local/share/twirlgala; no navegador, no armazenamento da própria página). Uma foto só vai para a sua pasta Imagens quando você toca no botão de salvar.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner simulado: nenhum anúncio é exibido nem baixado (--ads simulate)",
    "Rewarded video": "Vídeo com prêmio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Esta tela substitui o vídeo curto que um celular mostraria aqui. Nada vem de fora e nada é enviado a ninguém. Quando a barra encher, toque em Pronto para receber o prêmio.",
    "Ask a grown-up": "Chame um adulto",
    "Full policy: www.mopsalt.com/privacy": "Saiba mais: www.mopsalt.com/privacy",
    "More games soon!": "Mais jogos em breve!",
    "We will miss you!": "Vamos sentir saudade!",
    "Do you want to exit?": "Quer mesmo sair?",
    "Yes": "Sim",
    "No": "Não",
    "My Twirl Gala look!": "Meu look Twirl Gala!",
    # --- Added with the grown-ups' corner, its question and the break card (reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.":
        "Para o adulto: digite a resposta e toque no botão de confirmar.",
    "Not quite. Here is another one.": "Resposta incorreta. Aqui está outra pergunta.",
    "Grown-ups' corner": "Espaço dos adultos",
    "Music": "Música",
    "Sound effects": "Efeitos sonoros",
    "Speech": "Vozes",
    "Language": "Idioma",
    "The system's": "Padrão do sistema",
    "Store links and More Fun": "Links para a loja e Mais\u00a0jogos",
    "Shown": "Visíveis",
    "Hidden": "Ocultos",
    "Play without video breaks": "Jogar sem intervalos de vídeo",
    "On": "Ligado",
    "Off": "Desligado",
    "Full screen at start": "Tela cheia ao iniciar",
    "Keep the picture's shape": "Manter o formato da imagem",
    "Exit lock": "Trava de saída",
    "Break reminder": "Lembrete de pausa",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Começar de novo",
    "Clear all progress? Your settings stay.": "Apagar todo o progresso?\nAs configurações não mudam.",
    "Time for a break!": "Hora de fazer uma pausa!",
    "Let's rest our eyes and stretch. See you soon!": "Vamos descansar os olhos e esticar o corpo. Até logo!",
    # --- Added with the desktop's notification of a saved photo (reviewed) ---
    "Photo saved": "Foto salva",
    "{file} is in {folder}": "{file} está na pasta {folder}",
    # --- Added with the message of a second copy of the game (reviewed) ---
    "Twirl Gala is already open": "Twirl Gala já está aberto",
    "The game is already playing in another window.": "O jogo já está aberto em outra janela.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Jogo de vestir",
    "Care for two girls, dress them up and take their photos":
        "Cuide de duas meninas, escolha as roupas e tire fotos delas",
    "dress-up": "vestir",
    "makeup": "maquiagem",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Um jogo de tocar na tela, em seis fases, para crianças pequenas: duas meninas escolhem as roupas, relaxam em um spa, experimentam maquiagem, posam para um ensaio de fotos, seguem um cardápio saudável de três dias e dançam no palco.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Feito para mãos pequenas: botões grandes e redondos, e as duas meninas dizem todas as instruções em voz alta. Antes de um link levar para fora do jogo, um adulto responde a uma pergunta de tabuada.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "O jogo guarda as configurações e as fotos salvas apenas neste computador. Não mostra anúncios e não envia nada a lugar nenhum.",
    "The two girls welcome you on the main menu":
        "As duas meninas dão as boas-vindas no menu principal",
    "Pick a house on the map: six levels to play":
        "Escolha uma casa no mapa: seis fases para jogar",
    "Dress-up: drag a dress onto a girl": "Provador: arraste um vestido até uma das meninas",
    "Make-up: lipstick, lenses, lashes and earrings": "Maquiagem: batom, lentes coloridas, cílios e brincos",
    "The dance contest on a stage you decorate":
        "O concurso de dança em um palco decorado a seu gosto",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Primeira versão: seis fases para jogar, textos e falas em todos os idiomas do jogo e fotos salvas na pasta Imagens.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Carregando…",
    "Getting ready…": "Preparando…",
    "Just a moment…": "Um momento…",
    "The game could not be loaded. Please check the connection and reload.":
        "Não foi possível carregar o jogo. Verifique a conexão com a internet e recarregue a página.",
    "The game could not be loaded. Please reload the page.":
        "Não foi possível carregar o jogo. Recarregue a página.",
    "Something went wrong. Please reload the page.": "Algo deu errado. Recarregue a página.",
    "Please turn your device": "Por favor, gire o aparelho",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala é jogado na horizontal. Gire o aparelho e o show continua.",
    "This browser cannot play Twirl Gala": "Twirl Gala não funciona neste navegador",
    "It cannot run WebAssembly, which the game is made of.":
        "O navegador não é compatível com o WebAssembly, a tecnologia usada pelo jogo.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "O navegador não consegue usar o WebGL para mostrar as imagens do jogo (talvez o WebGL esteja desativado ou o driver de vídeo esteja bloqueado).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Experimente uma versão atual do Chrome, Firefox, Safari ou Edge.",
    "Full screen": "Tela cheia",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Este navegador não está guardando o progresso (talvez seja uma janela anônima), então ele não será mantido quando você sair.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Não há mais espaço para salvar o progresso. Libere espaço neste aparelho e o jogo voltará a salvar.",
    "Progress could not be saved just now. The game keeps trying.":
        "Não foi possível salvar o progresso neste momento. O jogo continuará tentando.",
    "Saved progress could not be read, so the game started afresh.":
        "Não foi possível ler o progresso salvo, então o jogo começou do zero.",
    "Twirl Gala is open somewhere else": "Twirl Gala está aberto em outro lugar",
    "The game is already playing in another tab or window.": "O jogo já está aberto em outra aba ou janela.",
    "The game is now playing in another tab or window.": "O jogo continua agora em outra aba ou janela.",
    "Play here": "Jogar aqui",
}
