;;; quorle-test.el --- checks shared by the Emacs tests  -*- lexical-binding: t -*-

;; Loaded by tests/emacs/test_ispell.el and tests/lsp/test_eglot.el: each
;; check says "ok" or "FAIL", and the test ends with status 1 after any fail.

(defvar quorle-test-failures 0)

(defun quorle-test-fail (format-string &rest arguments)
  (setq quorle-test-failures (1+ quorle-test-failures))
  (apply #'message (concat "FAIL: " format-string) arguments))

(defun quorle-test-expect (what expected actual)
  (if (equal expected actual)
      (message "ok: %s" what)
    (quorle-test-fail "%s\n  expected: %S\n  actual:   %S" what expected actual)))

(defun quorle-test-exit ()
  (kill-emacs (if (zerop quorle-test-failures) 0 1)))

(provide 'quorle-test)
