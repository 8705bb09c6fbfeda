'use strict'
// A WebSocket peer from npm's "ws" for the client's interoperability tests, on 127.0.0.1.
// Prints "READY <port>", then one line per event it sees ("text <n>", "ping", "pong",
// "closed <code>", "gone"). Every text message is echoed, except these commands:
//   "fragments:<n>:<text>"  sends <text> back in <n> fragments of one message
//   "big:<n>"               sends <n> bytes of "x" in one message
//   "ping"                  pings the client; its pong is told back as the text "pong"
//   "close:<code>"          closes with that code and the reason "bye"
//   "drop"                  ends the TCP connection without a close frame
// Ends when its standard input closes, and after ten minutes in any case.
const WebSocket = require('ws')

const server = new WebSocket.Server({ host: '127.0.0.1', port: Number(process.argv[2] || 0),
                                      maxPayload: 8 * 1024 * 1024 })
server.on('listening', () => console.log(`READY ${server.address().port}`))
server.on('connection', (socket) => {
  socket.on('ping', () => console.log('ping'))
  socket.on('pong', () => {
    console.log('pong')
    socket.send('pong')
  })
  socket.on('close', (code) => console.log(`closed ${code}`))
  socket.on('message', (data) => {
    // ws 7: a text message comes as a string, a binary one as a Buffer.
    const binary = typeof data !== 'string'
    const text = binary ? data.toString() : data
    console.log(`text ${Buffer.byteLength(data)}`)
    let m
    if ((m = /^fragments:(\d+):(.*)$/s.exec(text))) {
      const n = Number(m[1])
      const whole = Buffer.from(m[2])
      const size = Math.ceil(whole.length / n)
      for (let i = 0; i < n; ++i)
        socket.send(whole.subarray(i * size, (i + 1) * size), { binary: false, fin: i === n - 1 })
    } else if ((m = /^big:(\d+)$/.exec(text))) {
      socket.send('x'.repeat(Number(m[1])))
    } else if (text === 'ping') {
      socket.ping()
    } else if ((m = /^close:(\d+)$/.exec(text))) {
      socket.close(Number(m[1]), 'bye')
    } else if (text === 'drop') {
      console.log('gone')
      socket.terminate()
    } else {
      socket.send(data, { binary })
    }
  })
})

process.stdin.on('end', () => process.exit(0))
process.stdin.on('close', () => process.exit(0))
process.stdin.resume()
setTimeout(() => process.exit(0), 10 * 60 * 1000)
