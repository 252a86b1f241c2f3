// Starts the game module: checks for WebGL 2, shows download progress, registers the offline
// cache, and hides the splash once the first frame is drawn.
(function () {
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var splash = document.getElementById('splash');

  function fail(text) {
    status.textContent = text;
    fill.style.background = '#e4493f';
    fill.style.width = '100%';
  }

  var probe = document.createElement('canvas').getContext('webgl2');
  if (!probe) {
    fail('This browser cannot run Shelfwise: it has no WebGL 2. ' +
         'Try a current Chrome, Firefox or Safari.');
    return;
  }

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  var canvas = document.getElementById('game');
  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // "Downloading data... (done/total)" while the packages load.
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) {
        fill.style.width = Math.round(100 * Number(m[1]) / Number(m[2])) + '%';
        status.textContent = 'Loading…';
      } else if (text) {
        status.textContent = text;
      }
    },
    onAbort: function (what) { fail('Shelfwise stopped: ' + what); },
    // Called by the game after its first drawn frame.
    onFirstFrame: function () {
      fill.style.width = '100%';
      splash.classList.add('hidden');
      window.shelfwiseFirstFrame = performance.now();
      setTimeout(function () { splash.style.display = 'none'; }, 350);
    }
  };

  var script = document.createElement('script');
  script.src = 'shelfwise.js';
  script.onerror = function () { fail('The game could not be downloaded. Check the connection.'); };
  document.body.appendChild(script);
})();
