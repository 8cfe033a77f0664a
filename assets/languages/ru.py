"""Russian: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Русский"
VOICE = "ru"

LINES = {
    # \u00a0 is a no-break space: a short word (в, и, на, не) stays with the next one and never
    # ends a line; the voice reads it as a space.
    # The main menu and the map
    "Welcome to Twirl Gala!": "Добро пожаловать!",
    "Play!": "Играть!",
    "More Fun": "Ещё игры",
    "Loading...": "Загрузка…",
    "Pick a house!": "Выбери домик!",
    "Hi! Welcome to Twirl Gala!": "Привет! Это Twirl\u00a0Gala!",
    "Tap a house to play!": "Нажми на домик!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Наряды, спа, макияж, фото, еда и танцы на сцене!",
    "Watch a video to open the stage!": "Посмотри видео, и\u00a0сцена откроется!",
    # Praise
    "Wow!": "Ух ты!",
    "So pretty!": "Красота!",
    "Beautiful!": "Прелесть!",
    "Gorgeous!": "Чудесно!",
    "Lovely!": "Как мило!",
    "Amazing!": "Вот это да!",
    "Perfect!": "Отлично!",
    "Stunning!": "Шикарно!",
    "Cool!": "Класс!",
    "Yay!": "Ура!",
    "Awesome!": "Супер!",
    "I love it!": "Обожаю!",
    "Congratulations!": "Молодец!",
    "Level Complete!": "Уровень пройден!",
    "You're a Star!": "Ты звезда!",
    # Dress-up
    "Fitting Room": "Примерочная",
    "Done": "Всё",
    "Pick a dress and drag it onto me!": "Выбери платье и\u00a0перенеси на\u00a0меня!",
    "Now add sparkles!": "А теперь бусы и\u00a0туфельки!",
    "Let's dress up!": "Наряжаемся!",
    "Here you go!": "Держи!",
    "Ta-da!": "Та-дам!",
    "How do I look?": "Мне идёт?",
    # Spa
    "Hair style": "Причёска",
    "Welcome to the spa! Let's pamper her.": "Добро пожаловать в спа! Давай её побалуем.",
    "Now put on the mask!": "Теперь нанеси маску!",
    "Ooh, that feels so fresh!": "Ах, как свежо!",
    "Dry her face with the towel.": "Вытри ей лицо полотенцем.",
    "Now dry her hair!": "Теперь высуши ей волосы!",
    # Make-up
    "L": "Л",
    "R": "П",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Давай меня накрасим!\nНажми на кнопку и\u00a0выбери, что нравится!",
    "Then take a photo!": "А после сфотографируй её!",
    "Make-up time!": "Делаем макияж!",
    # Photo shoot
    "SNAP": "ЩЁЛК",
    "Pick a backdrop!": "Выбери фон!",
    "Pick your best photo!": "Выбери лучшее фото!",
    "ISSUE 4": "ВЫПУСК 4",
    "STYLE STAR!": "ЗВЕЗДА СТИЛЯ!",
    "Photo shoot": "Фотосессия",
    "special!": "в этом номере!",
    "10 party looks": "10 нарядов для праздника",
    "Sparkle tips": "Секреты красоты",
    "NEW!": "НОВОЕ!",
    "HOT!": "ХИТ!",
    "WOW!": "УХ ТЫ!",
    "VIP": "VIP",
    "STAR": "ЗВЕЗДА",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Добро пожаловать на\u00a0фотосессию! Выбери фон и сделай три фото!",
    "Then make a magazine cover!": "А после сделай обложку журнала!",
    "Photo shoot time!": "Начинаем фотосессию!",
    "Strike a pose!": "Позируем!",
    "Lovely! One more!": "Как мило! Ещё разок!",
    # Eating
    "Z": "Z",
    "Day 1": "День 1",
    "Day 2": "День 2",
    "Day 3": "День 3",
    "DAY": "ДЕНЬ",
    "Diet Plan": "Меню",
    "Chicken": "Курица",
    "Sandwich": "Бутерброд",
    "Orange juice": "Сок",
    "Apple": "Яблоко",
    "Banana": "Банан",
    "Grapes": "Виноград",
    "Watermelon": "Арбуз",
    "Carrot": "Морковь",
    "Cupcake": "Пирожное",
    "Let's eat healthy!": "Едим полезное!",
    "Day one diet plan!": "Меню на первый день!",
    "Day two diet plan!": "Меню на второй день!",
    "Day three diet plan!": "Меню на третий день!",
    "Yummy!": "Ням-ням!",
    "Delicious!": "Вкусно!",
    "So tasty!": "Объедение!",
    "I feel great!": "Я полна сил!",
    # Stage
    "Backdrop": "Фон",
    "Garland": "Гирлянда",
    "Props": "Декор",
    "Done!": "Всё!",
    "Cheer": "Ура",
    "Twirl": "Пируэт",
    "Kick": "Мах ногой",
    "Disco": "Диско",
    "My Routine": "Мой танец",
    "Dance-off!": "Конкурс танцев!",
    "Both are stars!": "Обе — звёзды!",
    "Let's decorate the stage!": "Украсим сцену!",
    "Then pick dance moves!": "А после придумай танец!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Данные",
    "OK": "OK",
    "Privacy Policy": "Ваши данные",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala не\u00a0запрашивает личных данных, не\u00a0показывает рекламу и\u00a0ничего никуда не\u00a0отправляет. Игра хранит только свои настройки, прогресс и\u00a0последнее фото — в\u00a0своей папке на\u00a0этом компьютере (~/.local/share/twirlgala; в\u00a0браузере — в\u00a0хранилище страницы). Фото попадает в\u00a0вашу папку «Изображения», только когда вы нажимаете кнопку сохранения.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Заглушка баннера: реклама не показывается и не загружается (--ads simulate)",
    "Rewarded video": "Видео с наградой",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Это заглушка вместо короткого видео, которое здесь показал бы телефон. Ничего не\u00a0загружается извне и\u00a0никуда не\u00a0отправляется. Когда полоска заполнится, нажмите «Всё», чтобы получить награду.",
    "Ask a grown-up": "Позови взрослого",
    "Full policy: www.mopsalt.com/privacy": "Подробнее: www.mopsalt.com/privacy",
    "More games soon!": "Скоро новые игры!",
    "We will miss you!": "Мы будем скучать!",
    "Do you want to exit?": "Хочешь выйти?",
    "Yes": "Да",
    "No": "Нет",
    "My Twirl Gala look!": "Я на Twirl Gala!",
    # --- Added with the grown-ups' corner, its question and the break card (reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.": "Для взрослых: введите ответ и\u00a0нажмите на\u00a0галочку.",
    "Not quite. Here is another one.": "Ответ неверный. Вот другой пример.",
    "Grown-ups' corner": "Уголок для взрослых",
    "Music": "Музыка",
    "Sound effects": "Звуки",
    "Speech": "Голоса",
    "Language": "Язык",
    "The system's": "Как в системе",
    "Store links and More Fun": "Ссылки на магазин и\u00a0«Ещё игры»",
    "Shown": "Показаны",
    "Hidden": "Скрыты",
    "Play without video breaks": "Играть без видео",
    "On": "Вкл.",
    "Off": "Выкл.",
    "Full screen at start": "Полный экран при\u00a0запуске",
    "Keep the picture's shape": "Сохранять пропорции",
    "Exit lock": "Защита от выхода",
    "Break reminder": "Напоминание о\u00a0перерыве",
    "15 min": "15\u00a0мин",
    "30 min": "30\u00a0мин",
    "45 min": "45\u00a0мин",
    "60 min": "60\u00a0мин",
    "Start again": "Начать заново",
    "Clear all progress? Your settings stay.": "Стереть весь прогресс? Настройки останутся.",
    "Time for a break!": "Пора отдохнуть!",
    "Let's rest our eyes and stretch. See you soon!":
        "Глазкам нужен отдых.\nДавай потянемся!\nДо скорой встречи!",
    # --- Added with the desktop's notification of a saved photo (reviewed) ---
    "Photo saved": "Фото сохранено",
    "{file} is in {folder}": "{file} — в папке {folder}",
    # --- Added with the message of a second copy of the game (reviewed) ---
    "Twirl Gala is already open": "Twirl Gala уже открыта",
    "The game is already playing in another window.": "Игра уже идёт в другом окне.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Игра-одевалка",
    "Care for two girls, dress them up and take their photos":
        "Позаботьтесь о двух девочках, нарядите их и сфотографируйте",
    "dress-up": "одевалка",
    "makeup": "макияж",
    "spa": "спа",
    "fashion": "мода",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Игра из шести уровней для маленьких детей, в которой всё делается касанием: две девочки выбирают наряды, отдыхают в спа, пробуют макияж, позируют на фотосессии, три дня едят по полезному меню и танцуют на сцене.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Всё рассчитано на маленькие руки: большие круглые кнопки, а каждую подсказку девочки произносят вслух. Прежде чем ссылка уведёт из игры, взрослый решает пример из таблицы умножения.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Игра хранит свои настройки и сохранённые фото только на этом компьютере. Она не показывает рекламу и ничего никуда не отправляет.",
    "The two girls welcome you on the main menu": "Две девочки встречают вас в главном меню",
    "Pick a house on the map: six levels to play": "Выберите домик на карте: шесть уровней",
    "Dress-up: drag a dress onto a girl": "Наряды: перетащите платье на девочку",
    "Make-up: lipstick, lenses, lashes and earrings": "Макияж: помада, линзы, ресницы и серьги",
    "The dance contest on a stage you decorate":
        "Конкурс танцев на сцене, которую вы украшаете сами",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Первый выпуск: шесть уровней, надписи и озвучка на всех языках игры, а также сохранение фото в папку «Изображения».",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Загрузка…",
    "Getting ready…": "Подготовка…",
    "Just a moment…": "Минутку…",
    "The game could not be loaded. Please check the connection and reload.":
        "Не удалось загрузить игру. Проверьте подключение к интернету и перезагрузите страницу.",
    "The game could not be loaded. Please reload the page.":
        "Не удалось загрузить игру. Перезагрузите страницу.",
    "Something went wrong. Please reload the page.": "Что-то пошло не так. Перезагрузите страницу.",
    "Please turn your device": "Пожалуйста, поверните устройство",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "В Twirl\u00a0Gala играют, держа устройство горизонтально. Поверните его, и представление продолжится!",
    "This browser cannot play Twirl Gala": "В этом браузере Twirl\u00a0Gala не запустится",
    "It cannot run WebAssembly, which the game is made of.":
        "Он не поддерживает WebAssembly — технологию, на которой сделана игра.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Он не может показать игру: в нём не работает WebGL (возможно, WebGL выключен или браузер заблокировал драйвер видеокарты).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Попробуйте последнюю версию Chrome, Firefox, Safari или Edge.",
    "Full screen": "Полный экран",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Этот браузер не сохраняет здесь прогресс (может быть, это приватное окно?), поэтому в следующий раз игра начнётся заново.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Для сохранения прогресса не осталось места. Освободите немного места на этом устройстве, и сохранение снова заработает.",
    "Progress could not be saved just now. The game keeps trying.":
        "Сейчас не удалось сохранить прогресс. Игра будет пробовать снова.",
    "Saved progress could not be read, so the game started afresh.":
        "Не удалось прочитать сохранённый прогресс, поэтому игра началась заново.",
    "Twirl Gala is open somewhere else": "Twirl\u00a0Gala уже открыта в другом месте",
    "The game is already playing in another tab or window.": "Игра уже идёт в другой вкладке или другом окне.",
    "The game is now playing in another tab or window.": "Теперь игра идёт в другой вкладке или другом окне.",
    "Play here": "Играть здесь",
}
