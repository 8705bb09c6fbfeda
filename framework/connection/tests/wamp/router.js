'use strict'
// The WAMP router the connection tests run against, on 127.0.0.1, realm "realm1", path "/ws",
// with a callee for the tests' procedures. Prints "READY <port>" once the callee is registered.
// Usage: node router.js [port] (0 or none: an ephemeral one). Ends when its standard input closes,
// and after ten minutes in any case.
const http = require('http')
const FoxRouter = require('fox-wamp')
const autobahn = require('autobahn')

process.on('unhandledRejection', (reason) => console.error('wamp-router: unhandled rejection:', reason))

const port = Number(process.argv[2] || 0)
const server = http.createServer()
const router = new FoxRouter()
router.listenWAMP({ server, path: '/ws' })

server.listen(port, '127.0.0.1', () => {
  const actual = server.address().port
  const connection = new autobahn.Connection({ url: `ws://127.0.0.1:${actual}/ws`, realm: 'realm1' })
  connection.onopen = (session) => {
    Promise.all([
      session.register('test.add', (args) => args[0] + args[1]),
      session.register('test.fail', () => {
        throw new autobahn.Error('wamp.error.callee_failure', ['failed on purpose'])
      }),
      // Publishes kwargs to the topic args[0], so that a subscriber sees an event.
      session.register('test.publish', (args, kwargs) =>
        session.publish(args[0], [], kwargs, { acknowledge: true }).then(() => true)),
      // A duel's server as far as the game's router case needs it: the caller (user 1) takes the
      // word, then the match ends with the caller as winner, both on the topic "notifications".
      session.register('pvp.match.resolve_word', (args, kwargs) => {
        const tell = (payload) => session.publish('notifications', [], payload, { acknowledge: true })
        return tell({ type: 510, word: kwargs.word, extra_points: kwargs.extra_points, resolver_user_id: 1 })
          .then(() => tell({ type: 511, winner_user_id: 1 }))
          .then(() => true)
      }),
      // A friend's request as far as the game's router case needs it: the request is created as
      // "r-router", then a request from another player (700) and the duel's start (500) follow.
      session.register('friendly_match.send_request', (args, kwargs) => {
        const opponent = Number(kwargs.opponent_id)
        const tell = (payload) => session.publish('notifications', [], payload, { acknowledge: true })
        setTimeout(() => {
          tell({ type: 700, request_id: 'r-in', player_social_data: { id: 88, name: 'Bea', level: 5 } })
            .then(() => tell({
              type: 500, match_id: 'm-friend', seed: 4, opponent_user_id: opponent,
              opponent_social_data: { name: 'Ada', level: 3 },
              data: { letters: ['c', 'a', 't'], board: [['c', 'a', 't']], words: ['cat'] },
            }))
        }, 50)
        return new autobahn.Result([], { result: { opponent_id: opponent, request_id: 'r-router' } })
      }),
    ]).then(() => console.log(`READY ${actual}`))
  }
  connection.open()
})

process.stdin.on('end', () => process.exit(0))
process.stdin.on('close', () => process.exit(0))
process.stdin.resume()
setTimeout(() => process.exit(0), 10 * 60 * 1000)
