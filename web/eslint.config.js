import js from '@eslint/js';
import globals from 'globals';
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';
import { testEnvironment } from './lint/testEnvironment.js';

// The browser's own dialogs block the page, cannot be styled or tested, and do nothing in the desktop
// shell; ConfirmDialog asks, and a failure goes to the page's error box.
const browserDialogs = ['alert', 'confirm', 'prompt'];
const dialogMessage = 'Use ConfirmDialog (useConfirm) to ask, and the page error box (useAction, PageState) for failures.';

export default tseslint.config(
  { ignores: ['node_modules', 'test-results', 'playwright-report'] },
  {
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    files: ['**/*.{ts,tsx}'],
    languageOptions: { ecmaVersion: 2022, globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
      'no-alert': 'error',
      'no-restricted-globals': ['error', ...browserDialogs.map((name) => ({ name, message: dialogMessage }))],
      // The renderer drops a false attribute that has no DOM property of its name (the property is `spellcheck`),
      // so the field would check spelling after all; the string is rendered as written under any renderer.
      'no-restricted-syntax': [
        'error',
        {
          selector: "JSXAttribute[name.name='spellCheck'] > JSXExpressionContainer > Literal[value=false]",
          message: 'Write spellCheck="false".',
        },
      ],
      'no-restricted-properties': [
        'error',
        ...['window', 'globalThis', 'self'].flatMap((object) => browserDialogs.map((property) => ({ object, property, message: dialogMessage }))),
      ],
    },
  },
  {
    files: ['**/*.test.ts'],
    plugins: { tests: { rules: { environment: testEnvironment } } },
    rules: { 'tests/environment': 'error' },
  },
);
