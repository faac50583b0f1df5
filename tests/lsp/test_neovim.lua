-- Run by test_neovim.sh: opens the paragraph with quorle lsp attached, and
-- checks what the editor marks and what the code actions change. Quits with
-- status 0 when every check holds, 1 otherwise.
local failures = 0

local function expect(what, expected, actual)
  if vim.deep_equal(expected, actual) then
    print('ok: ' .. what)
  else
    failures = failures + 1
    print('FAIL: ' .. what .. '\n  expected: ' .. vim.inspect(expected) .. '\n  actual:   ' .. vim.inspect(actual))
  end
end

local function finish()
  io.stdout:write('\n')
  vim.cmd((failures == 0 and 'qall!') or 'cquit 1')
end

vim.cmd('edit ' .. vim.fn.fnameescape(os.getenv('TEXT')))
local buffer = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({
  name = 'quorle',
  cmd = { os.getenv('QUORLE'), '--data-dir', os.getenv('QUORLE_DATA'), 'lsp' },
  root_dir = vim.fn.fnamemodify(os.getenv('TEXT'), ':h'),
})
vim.lsp.buf_attach_client(buffer, client)

-- The marked words as the buffer holds them, in order.
local function marked()
  local diagnostics = vim.diagnostic.get(buffer)
  table.sort(diagnostics, function(a, b) return a.lnum < b.lnum or (a.lnum == b.lnum and a.col < b.col) end)
  local words = {}
  for _, d in ipairs(diagnostics) do
    local line = vim.api.nvim_buf_get_lines(buffer, d.lnum, d.lnum + 1, false)[1]
    table.insert(words, line:sub(d.col + 1, d.end_col))
  end
  return words, diagnostics
end

local function waitFor(what, expected)
  vim.wait(15000, function() return vim.deep_equal(expected, (marked())) end, 20)
  expect(what, expected, (marked()))
end

-- Chooses the code action whose title begins with `title` at a marked word.
local function codeAction(index, title)
  local _, diagnostics = marked()
  local d = diagnostics[index]
  vim.api.nvim_win_set_cursor(0, { d.lnum + 1, d.col })
  local chosen
  vim.ui.select = function(items, options, onChoice)
    for _, item in ipairs(items) do
      local text = options.format_item(item)
      if not chosen and text:sub(1, #title) == title then chosen = text; onChoice(item) end
    end
    if not chosen then onChoice(nil) end
  end
  vim.lsp.buf.code_action()
  vim.wait(5000, function() return chosen ~= nil end, 20)
  return chosen
end

-- The words beyond the BMP before them (😀) must not move the marks.
waitFor('the misspelled words are marked', { 'છોકરિ', 'બારિ', 'છોકરિ' })
local _, diagnostics = marked()
expect('a mark names quorle and the suggestions', { 'quorle', 'Misspelled: છોકરિ (suggestions: છોકરી, છોકરો, નોકરી)' },
       { diagnostics[1].source, diagnostics[1].message })

expect('the first code action', 'Replace with છોકરી', codeAction(1, ''))
vim.wait(5000, function() return vim.api.nvim_buf_get_lines(buffer, 1, 2, false)[1]:find('છોકરી બારિ') ~= nil end, 20)
expect('the text after it', { 'છોકરો બગીચામાં રમે છે. છોકરી ચોપડી વાંચે છે.', '😀 બાળક ઘરે છે, છોકરી બારિ પાસે 12 kavI; છોકરિ!' },
       vim.api.nvim_buf_get_lines(buffer, 0, -1, false))
waitFor('the changed line is checked again', { 'બારિ', 'છોકરિ' })

expect('adding a word', 'Add બારિ to the personal word list', codeAction(1, 'Add'))
waitFor('an added word is no longer marked', { 'છોકરિ' })
local list = io.open(os.getenv('XDG_DATA_HOME') .. '/quorle/personal-words')
expect('the personal word list holds it', 'bAri\n', list and list:read('*a'))

expect('ignoring a word', 'Ignore છોકરિ in this document', codeAction(1, 'Ignore'))
waitFor('an ignored word is no longer marked', {})

vim.lsp.stop_client(client)
finish()
