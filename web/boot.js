// Starts the game: checks for WebGL 2, downloads the module and its data with one progress bar,
// registers the offline cache, and hides the splash once the game has drawn its first frame.
// The build writes the exact sizes below (the server may send the files compressed, so the
// response headers cannot tell).
(function () {
  'use strict';
  var FILES = {
    script: {url: 'shelfwise.js', bytes: Number('@SCRIPT_BYTES@')},
    wasm: {url: 'shelfwise.wasm', bytes: Number('@WASM_BYTES@')},
    data: {url: 'shelfwise.data', bytes: Number('@DATA_BYTES@')}
  };
  // The page's own few texts, shown before the game and its language tables have loaded: in
  // the browser's language where the game speaks it, as the game then will.
  var TEXTS = {
    en: {
      loading: "Loading…",
      starting: "Starting…",
      noWebgl: "Shelfwise needs WebGL 2, which this browser does not offer. Try a current version of Chrome, Firefox, Safari or Edge.",
      lost: "The graphics stopped. Reload the page to go on playing.",
      cannotStart: "Shelfwise cannot start: ",
      stopped: "Shelfwise stopped: ",
      noDownload: "The game could not be downloaded. Check the connection and reload."
    },
    de: {
      loading: "Wird geladen…",
      starting: "Wird gestartet…",
      noWebgl: "Shelfwise braucht WebGL 2, das dieser Browser nicht bietet. Versuche eine aktuelle Version von Chrome, Firefox, Safari oder Edge.",
      lost: "Die Grafik ist ausgefallen. Lade die Seite neu, um weiterzuspielen.",
      cannotStart: "Shelfwise kann nicht starten: ",
      stopped: "Shelfwise wurde beendet: ",
      noDownload: "Das Spiel konnte nicht geladen werden. Prüfe die Verbindung und lade neu."
    },
    es: {
      loading: "Cargando…",
      starting: "Iniciando…",
      noWebgl: "Shelfwise necesita WebGL 2, que este navegador no ofrece. Prueba una versión actual de Chrome, Firefox, Safari o Edge.",
      lost: "Los gráficos se detuvieron. Recarga la página para seguir jugando.",
      cannotStart: "Shelfwise no puede iniciarse: ",
      stopped: "Shelfwise se detuvo: ",
      noDownload: "No se pudo descargar el juego. Revisa la conexión y recarga."
    },
    fr: {
      loading: "Chargement…",
      starting: "Démarrage…",
      noWebgl: "Shelfwise a besoin de WebGL 2, que ce navigateur ne propose pas. Essaie une version récente de Chrome, Firefox, Safari ou Edge.",
      lost: "L'affichage s'est arrêté. Recharge la page pour continuer à jouer.",
      cannotStart: "Shelfwise ne peut pas démarrer : ",
      stopped: "Shelfwise s'est arrêté : ",
      noDownload: "Le jeu n'a pas pu être téléchargé. Vérifie la connexion et recharge."
    },
    pt: {
      loading: "Carregando…",
      starting: "Iniciando…",
      noWebgl: "Shelfwise precisa de WebGL 2, que este navegador não oferece. Experimente uma versão atual do Chrome, Firefox, Safari ou Edge.",
      lost: "Os gráficos pararam. Recarregue a página para continuar jogando.",
      cannotStart: "Shelfwise não pode iniciar: ",
      stopped: "Shelfwise parou: ",
      noDownload: "Não foi possível baixar o jogo. Verifique a conexão e recarregue."
    }
  };
  var language = String((navigator.languages && navigator.languages[0]) ||
      navigator.language || '').slice(0, 2).toLowerCase();
  if (!TEXTS[language]) language = 'en';
  document.documentElement.lang = language;
  function t(id) { return TEXTS[language][id]; }

  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var splash = document.getElementById('splash');
  var failed = false;
  status.textContent = t('loading');

  function fail(text) {
    failed = true;
    status.textContent = text;
    splash.classList.add('failed');
    fill.style.width = '100%';
  }

  var received = {script: 0, wasm: 0, data: 0};
  function showProgress() {
    var done = 0, total = 0;
    for (var name in FILES) {
      done += Math.min(received[name], FILES[name].bytes || 0);
      total += FILES[name].bytes || 0;
    }
    if (total > 0) fill.style.width = (100 * done / total).toFixed(1) + '%';
  }

  var stop = new AbortController();

  // Counts a body's bytes as they arrive, so the bar moves during the download.
  function counted(name, body) {
    var reader = body.getReader();
    return new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (step) {
          if (step.done) {
            controller.close();
            return;
          }
          received[name] += step.value.length;
          showProgress();
          controller.enqueue(step.value);
        });
      },
      cancel: function (why) { return reader.cancel(why); }
    });
  }

  function download(name) {
    return fetch(FILES[name].url, {signal: stop.signal}).then(function (response) {
      if (!response.ok) throw new Error(FILES[name].url + ': ' + response.status);
      return new Response(counted(name, response.body), {headers: response.headers});
    });
  }

  // Everything starts downloading at once; the module compiles while its bytes arrive.
  var script = download('script').then(function (r) { return r.text(); });
  var data = download('data').then(function (r) { return r.arrayBuffer(); });
  var wasm = download('wasm').then(function (r) {
    var typed = new Response(r.body, {headers: {'Content-Type': 'application/wasm'}});
    return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(typed)
                                        : typed.arrayBuffer().then(WebAssembly.compile);
  });

  // The game's own context, made here so a browser without WebGL 2 is told at once. The game
  // asks the canvas again with the same attributes (BrowserHost::CreateContext) and gets this
  // context back; multisampled only on screens of fewer than two device pixels a CSS pixel. The
  // GPU is the browser's own choice: asking for the fast one took a software renderer twice as
  // long to answer, and a phone has one.
  var canvas = document.getElementById('game');
  var gl = canvas.getContext('webgl2', {alpha: false, depth: true, stencil: false,
    antialias: (window.devicePixelRatio || 1) < 2, premultipliedAlpha: true,
    preserveDrawingBuffer: false});
  if (!gl) {
    fail(t('noWebgl'));
    stop.abort();
    [script, data, wasm].forEach(function (p) { p.catch(function () {}); });
    return;
  }

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('offline play is not available: ' + error);
    });
  }

  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    fail(t('lost'));
  });

  Promise.all([script, wasm, data]).then(function (parts) {
    window.Module = {
      canvas: canvas,
      instantiateWasm: function (imports, ready) {
        WebAssembly.instantiate(parts[1], imports).then(function (instance) { ready(instance); },
          function (error) { fail(t('cannotStart') + error); });
        return {};
      },
      // The content folder, already downloaded above.
      getPreloadedPackage: function () { return parts[2]; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { fail(t('stopped') + what); },
      onStartFailure: function (why) { fail(t('cannotStart') + why + '.'); },
      onFirstFrame: function () {
        if (failed) return;
        fill.style.width = '100%';
        window.shelfwiseFirstFrame = performance.now();
        splash.classList.add('hidden');
        setTimeout(function () { splash.style.display = 'none'; }, 350);
      }
    };
    status.textContent = t('starting');
    var code = document.createElement('script');
    code.text = parts[0];
    document.body.appendChild(code);
  }).catch(function (error) {
    if (failed) return;
    console.warn(error);
    fail(t('noDownload'));
  });
})();
