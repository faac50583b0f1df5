;;; test_ispell.el --- Emacs's ispell and flyspell with quorle as their spell-checker  -*- lexical-binding: t -*-

;; Run by test_emacs.sh: emacs -Q --batch -l test_ispell.el, with QUORLE
;; (the executable) and QUORLE_DATA (the data folder) in the environment.
;; Exits 0 when every check holds, 1 otherwise.

(require 'ispell)
(require 'flyspell)
(require 'cl-lib)

(load (expand-file-name "../support/quorle-test" (file-name-directory load-file-name)) nil t)

;; Gujarati words are letters and combining signs; the exchange is UTF-8;
;; the data folder and --exit-zero (flyspell's -l run wants status 0) are
;; passed as the dictionary's own arguments.
(setq ispell-program-name (getenv "QUORLE")
      ispell-local-dictionary-alist
      `(("gujarati" "[[:alpha:]]" "[^[:alpha:]]" "" nil
         ("--data-dir" ,(getenv "QUORLE_DATA") "--exit-zero") nil utf-8))
      ispell-dictionary "gujarati"
      ispell-personal-dictionary nil)

;; Two misspelled words (છોકરિ, બારિ) among correct ones, stems with
;; endings, punctuation, digits and a Latin word, which is not checked.
(defconst quorle-test-text
  "છોકરો બગીચામાં રમે છે. છોકરી ચોપડી વાંચે છે.\nબાળક ઘરે છે, છોકરિ બારિ પાસે 12 kavI; છોકરિ!\n")

(defun quorle-test-flagged ()
  "The words flyspell marks, in buffer order."
  (mapcar (lambda (o) (buffer-substring-no-properties (overlay-start o) (overlay-end o)))
          (sort (cl-remove-if-not #'flyspell-overlay-p (overlays-in (point-min) (point-max)))
                (lambda (a b) (< (overlay-start a) (overlay-start b))))))

(defun quorle-test-flyspell (large)
  "Flyspell the text word by word (the -a pipe) or, when LARGE, in one -l run."
  (with-temp-buffer
    (insert quorle-test-text)
    (let ((flyspell-large-region (if large 1 100000))
          (flyspell-issue-message-flag nil))
      (flyspell-mode 1)
      (flyspell-buffer)
      (quorle-test-expect (if large "flyspell through -l" "flyspell through -a")
                          '("છોકરિ" "બારિ" "છોકરિ") (quorle-test-flagged))
      (flyspell-mode -1))))

(defun quorle-test-ispell-word ()
  "ispell-word on a misspelled and on a correct word: what it offers."
  (with-temp-buffer
    (insert quorle-test-text)
    (let (offered)
      (cl-letf (((symbol-function 'ispell-command-loop)
                 (lambda (miss _guess word _start _end)
                   (push (cons word miss) offered)
                   nil)))
        (goto-char (point-min))
        (search-forward "છોકરિ")
        (backward-char 2)
        (ispell-word)
        (goto-char (point-min))
        (search-forward "ચોપડી")
        (ispell-word))
      (quorle-test-expect "ispell-word offers" '(("છોકરિ" "છોકરી" "છોકરો" "નોકરી")) offered))))

(defun quorle-test-ispell-region ()
  "ispell-region places each misspelled word by the offsets of the answers."
  (with-temp-buffer
    (insert quorle-test-text)
    (let (placed)
      (cl-letf (((symbol-function 'ispell-command-loop)
                 (lambda (_miss _guess word start end)
                   (push (list word (buffer-substring-no-properties start end)) placed)
                   nil)))
        (ispell-region (point-min) (point-max)))
      ;; A word left as it is is not asked about again on its line.
      (quorle-test-expect "ispell-region places the words"
                          '(("છોકરિ" "છોકરિ") ("બારિ" "બારિ"))
                          (nreverse placed)))))

(condition-case err
    (progn
      (quorle-test-flyspell nil)
      (quorle-test-flyspell t)
      (quorle-test-ispell-word)
      (quorle-test-ispell-region))
  (error (quorle-test-fail "%S" err)))
(ispell-kill-ispell t)
(quorle-test-exit)
