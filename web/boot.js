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
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var splash = document.getElementById('splash');
  var failed = false;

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
    fail('Shelfwise needs WebGL 2, which this browser does not offer. ' +
         'Try a current version of Chrome, Firefox, Safari or Edge.');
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
    fail('The graphics stopped. Reload the page to go on playing.');
  });

  Promise.all([script, wasm, data]).then(function (parts) {
    window.Module = {
      canvas: canvas,
      instantiateWasm: function (imports, ready) {
        WebAssembly.instantiate(parts[1], imports).then(function (instance) { ready(instance); },
          function (error) { fail('Shelfwise cannot start: ' + error); });
        return {};
      },
      // The content folder, already downloaded above.
      getPreloadedPackage: function () { return parts[2]; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { fail('Shelfwise stopped: ' + what); },
      onStartFailure: function (why) { fail('Shelfwise cannot start: ' + why + '.'); },
      onFirstFrame: function () {
        if (failed) return;
        fill.style.width = '100%';
        window.shelfwiseFirstFrame = performance.now();
        splash.classList.add('hidden');
        setTimeout(function () { splash.style.display = 'none'; }, 350);
      }
    };
    status.textContent = 'Starting…';
    var code = document.createElement('script');
    code.text = parts[0];
    document.body.appendChild(code);
  }).catch(function (error) {
    if (failed) return;
    console.warn(error);
    fail('The game could not be downloaded. Check the connection and reload.');
  });
})();
