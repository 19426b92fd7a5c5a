// Prints the male first names and the (male or common) surnames of every @faker-js/faker locale as
// one JSON object: { locale: { first: [...], last: [...] } }. Run with NODE_PATH pointing at the
// node_modules folder that holds the package.
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'x.js'));
const { allLocales } = require('@faker-js/faker');

function pick(entry, sexes) {
  if (!entry) return [];
  if (Array.isArray(entry)) return entry;
  return sexes.flatMap((s) => entry[s] || []);
}

const out = {};
for (const [name, locale] of Object.entries(allLocales)) {
  const person = locale.person;
  if (!person) continue;
  out[name] = {
    first: pick(person.first_name, ['male', 'generic']),
    last: pick(person.last_name, ['male', 'generic']),
  };
}
process.stdout.write(JSON.stringify(out));
