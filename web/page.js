// Binds the sheet's page to its module. The page (index.html, written from the control table
// when the site is built) is drawn before this runs; every control's element carries its row
// of the table in data-row, and the module (tovrane.wasm, started by Emscripten's tovrane.js),
// which holds the table, the sheet logic and the rules, says what a press, a step or a name
// typed does. Nothing here knows a control by its name, a word the page says, or a rule.
'use strict';

(() => {
  const rows = [];
  for (const element of document.querySelectorAll('#form [data-row]'))
    rows[Number(element.dataset.row)] = element;
  const announcer = document.getElementById('announcer');
  const editable = element => element.matches('input, textarea');

  // The page's side of the module: the sheet's fields are the elements' texts.
  const page = {
    text: row => (editable(rows[row]) ? rows[row].value : rows[row].textContent),
    setText(row, text) {
      if (editable(rows[row]))
        rows[row].value = text;
      else
        rows[row].textContent = text;
    },
    checked: row => rows[row].checked,
    name(row, words) {
      if (words)
        rows[row].setAttribute('aria-label', words);
      else
        rows[row].removeAttribute('aria-label');
    },
    // Each time a new paragraph, so that the same words twice are said twice; the last few
    // stay to be read again.
    announce(words) {
      while (announcer.childElementCount >= 8)
        announcer.firstElementChild.remove();
      const said = document.createElement('p');
      said.textContent = words;
      announcer.append(said);
    },
  };

  // How long an arrow is held before it steps again, and how often it steps then: the
  // desktop toolkit's spin box timings.
  const firstRepeat = 500;
  const repeatEvery = 150;

  const bindArrow = (module, arrow, row, by) => {
    const step = () => module._tovrane_step(row, by) !== 0;
    let timer = 0;
    let held = null;
    let over = false;
    const release = () => {
      clearTimeout(timer);
      timer = 0;
      held = null;
    };
    // While held, steps at each beat the pointer is on the arrow, and stops at the limit.
    const beat = delay => {
      timer = setTimeout(() => {
        if (over && !step())
          return release();
        beat(repeatEvery);
      }, delay);
    };
    arrow.addEventListener('pointerdown', event => {
      if (event.button !== 0 || held !== null)
        return;
      // The focus stays in the field the arrows step, and a finger neither scrolls nor
      // selects.
      event.preventDefault();
      arrow.setPointerCapture(event.pointerId);
      held = event.pointerId;
      over = true;
      if (step())
        beat(firstRepeat);
    });
    arrow.addEventListener('pointermove', event => {
      if (event.pointerId !== held)
        return;
      const box = arrow.getBoundingClientRect();
      over = event.clientX >= box.left && event.clientX < box.right &&
             event.clientY >= box.top && event.clientY < box.bottom;
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      arrow.addEventListener(end, event => {
        if (event.pointerId === held)
          release();
      });
    }
    // Pressed without a pointer (a screen reader's action, a key): one step.
    arrow.addEventListener('click', event => {
      if (event.detail === 0)
        step();
    });
    arrow.addEventListener('contextmenu', event => event.preventDefault());
  };

  // At most `count` units of `text`, never half of a pair that makes one character.
  const head = (text, count) => {
    if (count > 0 && count < text.length && /[\uD800-\uDBFF]/.test(text[count - 1]) &&
        /[\uDC00-\uDFFF]/.test(text[count]))
      --count;
    return text.slice(0, Math.max(0, count));
  };

  // A name keeps to its limit whichever way text comes in: typed, pasted, dropped, replaced
  // by a spelling fix, or composed with an input method.
  const bindName = (module, field, row) => {
    const kept = (length, selected, text) =>
      head(text, module._tovrane_kept(row, length, selected, text.length));
    field.addEventListener('beforeinput', event => {
      if (event.isComposing || event.inputType === 'insertCompositionText')
        return;
      const incoming = event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : null);
      if (!incoming)
        return;
      const piece = kept(field.value.length, field.selectionEnd - field.selectionStart, incoming);
      if (piece.length === incoming.length)
        return;
      // What is kept goes in as typed, the selection replaced, so that undo takes it back.
      event.preventDefault();
      if (piece || field.selectionEnd > field.selectionStart)
        document.execCommand('insertText', false, piece);
    });
    let composing = null;
    field.addEventListener('compositionstart', () => {
      composing = { text: field.value, start: field.selectionStart, end: field.selectionEnd };
    });
    field.addEventListener('compositionend', event => {
      const before = composing;
      composing = null;
      if (before === null || !event.data)
        return;
      const piece = kept(before.text.length, before.end - before.start, event.data);
      if (piece.length === event.data.length)
        return;
      field.value = before.text.slice(0, before.start) + piece + before.text.slice(before.end);
      field.setSelectionRange(before.start + piece.length, before.start + piece.length);
      module._tovrane_renamed(row);
    });
    field.addEventListener('input', () => module._tovrane_renamed(row));
  };

  const bind = module => {
    for (const element of rows) {
      if (!element)
        continue;
      const row = Number(element.dataset.row);
      if (element.matches('button'))
        element.addEventListener('click', () => module._tovrane_press(row));
      else if (element.classList.contains('spin'))
        for (const arrow of element.querySelectorAll('button'))
          bindArrow(module, arrow, row, arrow.classList.contains('up') ? 1 : -1);
      else if (element.classList.contains('name'))
        bindName(module, element, row);
    }
    // As on the desktop, the first field starts with its text selected, for typing over.
    const first = document.querySelector('#form [autofocus]');
    if (first && document.activeElement === first)
      first.select();
    // The dice are seeded from the time of day when the sheet is first shown.
    const shown = () => {
      if (document.visibilityState !== 'visible')
        return false;
      module._tovrane_shown();
      return true;
    };
    if (!shown()) {
      const later = () => {
        if (shown())
          document.removeEventListener('visibilitychange', later);
      };
      document.addEventListener('visibilitychange', later);
    }
    // The faces of the next rolls, for the page's tests; then the sheet's own dice again.
    window.tovrane = {
      scriptDice: faces => {
        for (const face of faces)
          module._tovrane_script_die(face);
      },
    };
    document.documentElement.dataset.ready = 'true';
  };

  // The files for opening with no network are fetched once the sheet can be used, so that
  // on a slow line they do not hold up its start.
  const keepForOffline = () => {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('service-worker.js').catch(error => console.error(error));
  };
  TovraneModule({ page })
    .then(bind, error => console.error('Tovrane could not start:', error))
    .then(keepForOffline);
})();
