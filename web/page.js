// Starts the program in the page's sheet element, and has the service worker keep the page's
// files for use offline.
'use strict';

// The sheet in the middle across, on a whole pixel: centred by the style sheet alone it could
// sit half a pixel over, and the browser would blur every pixel of it.
const sheet = document.getElementById('sheet');
const centre = () => {
  const room = document.documentElement.clientWidth - sheet.offsetWidth;
  sheet.style.marginLeft = Math.max(0, Math.floor(room / 2)) + 'px';
};
centre();
window.addEventListener('resize', centre);

(async () => {
  const status = document.getElementById('status');
  try {
    await qtLoad({
      qt: {
        entryFunction: window.tovrane_entry,
        containerElements: [sheet],
        onLoaded: () => { status.textContent = ''; },
        onExit: () => { status.textContent = 'Tovrane has ended. Reload the page for a new sheet.'; },
      },
    });
  } catch (error) {
    status.textContent = 'Tovrane could not start in this browser.';
    console.error(error);
  }
})();

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch(error => console.error(error));
}
