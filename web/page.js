// Starts the program in the page's sheet element, and has the service worker keep the page's
// files for use offline.
'use strict';

(async () => {
  const status = document.getElementById('status');
  try {
    await qtLoad({
      qt: {
        entryFunction: window.tovrane_entry,
        containerElements: [document.getElementById('sheet')],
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
