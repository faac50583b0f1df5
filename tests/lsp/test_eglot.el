;;; test_eglot.el --- eglot and flymake with quorle lsp as the server  -*- lexical-binding: t -*-

;; Run by test_eglot.sh: emacs -Q --batch -l test_eglot.el, with QUORLE,
;; QUORLE_DATA and TEXT (a copy of paragraph.txt) in the environment.
;; Exits 0 when every check holds, 1 otherwise, 77 without eglot.

;; Debian's elpa-* packages, which -Q leaves out.
(require 'package)
(add-to-list 'package-directory-list "/usr/share/emacs/site-lisp/elpa")
(package-initialize)
(unless (require 'eglot nil t)
  (message "SKIP: eglot is not installed (apt-get install elpa-eglot)")
  (kill-emacs 77))
(require 'flymake)
(require 'cl-lib)

(load (expand-file-name "../support/quorle-test" (file-name-directory load-file-name)) nil t)

(defun quorle-test-marked ()
  "The words flymake marks, in buffer order."
  (mapcar (lambda (d) (buffer-substring-no-properties (flymake-diagnostic-beg d) (flymake-diagnostic-end d)))
          (sort (flymake-diagnostics) (lambda (a b) (< (flymake-diagnostic-beg a) (flymake-diagnostic-beg b))))))

(defun quorle-test-wait-for (expected)
  "Waits up to 15 s for flymake to mark EXPECTED; the words marked then."
  (let ((deadline (+ (float-time) 15)))
    (while (and (not (equal expected (quorle-test-marked))) (< (float-time) deadline))
      (accept-process-output nil 0.05)))
  (quorle-test-marked))

(setq eglot-server-programs
      `((text-mode ,(getenv "QUORLE") "--data-dir" ,(getenv "QUORLE_DATA") "lsp"))
      eglot-sync-connect t
      eglot-autoreconnect nil)

(find-file (getenv "TEXT"))
(text-mode)
(condition-case failure
    (progn
      (eglot-ensure)
      (run-hooks 'post-command-hook)
      (let ((deadline (+ (float-time) 15)))
        (while (and (not (eglot-current-server)) (< (float-time) deadline))
          (accept-process-output nil 0.05)))
      (quorle-test-expect "eglot connects" t (and (eglot-current-server) t))
      ;; The word beyond the BMP (😀) before them must not move the marks.
      (quorle-test-expect "flymake marks exactly the misspelled words"
                          '("છોકરિ" "બારિ" "છોકરિ")
                          (quorle-test-wait-for '("છોકરિ" "બારિ" "છોકરિ")))
      (quorle-test-expect "the mark's text"
                          "Misspelled: છોકરિ (suggestions: છોકરી, છોકરો, નોકરી)"
                          (let ((first (car (sort (flymake-diagnostics)
                                                  (lambda (a b) (< (flymake-diagnostic-beg a) (flymake-diagnostic-beg b)))))))
                            (and first (string-trim (replace-regexp-in-string "\\`quorle: " "" (flymake-diagnostic-text first))))))
      ;; An edit: the second word corrected by hand.
      (goto-char (point-min))
      (search-forward "બારિ")
      (replace-match "બારી")
      ;; Batch mode has no idle time, when eglot and flymake would act.
      (eglot--signal-textDocument/didChange)
      (flymake-start)
      (quorle-test-expect "an edit is checked again" '("છોકરિ" "છોકરિ") (quorle-test-wait-for '("છોકરિ" "છોકરિ")))
      (eglot-shutdown (eglot-current-server)))
  (error (quorle-test-fail "%S" failure)))
(quorle-test-exit)
